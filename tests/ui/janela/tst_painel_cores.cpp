// The colour panel driven as a user drives it, with the page on disk and a display that counts
// how often the page was shown again.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "ui/base/dialogos.h"
#include "ui/janela/painel_cores.h"

using namespace qlmr;

// Registers std::optional<QColor> as a metatype so escolher_outra_cor_data can use it as a QTest
// data column; an empty optional is the cancelled dialog.
Q_DECLARE_METATYPE(std::optional<QColor>)

namespace {

// Written to disk before every test with CRLF line ends; restaurar expects the page to come back
// as exactly these bytes.
const char* const pagina_simples = "<html>\r\n<body>texto</body>\r\n</html>\r\n";

// Counts calls instead of showing anything: navegacoes is what reescritas() reports, and
// digitar_codigo checks that recargas keeps the same count.
class TExibicaoContada : public TExibicao {
  public:
    int navegacoes = 0;
    int recargas = 0;
    void navegar(const std::string&) override { ++navegacoes; }
    void recarregar_editor(const std::string&) override { ++recargas; }
};

// Host whose current page is the file montar writes into the temporary folder; liberar_editor
// always returns true.
class THospedeTeste : public THospedePainel {
  public:
    QString pagina;
    TExibicaoContada exibicao_contada;
    QString pagina_atual() const override { return pagina; }
    TExibicao* exibicao() override { return &exibicao_contada; }
    bool liberar_editor() override { return true; }
};

// Expected text of the one recorded message, for an invalid code and for a page that cannot be
// written; compared with the joined mensagens_mostradas list.
const QString erro_desconhecido =
    QStringLiteral("Erro Desconhecido|Ocorreu um erro neste programa !");

}  // namespace

class TestePainelCores : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::TPastaTemporaria> pasta;
    std::unique_ptr<THospedeTeste> hospede;
    std::unique_ptr<TPainelCores> painel;

    // Each navigation of the counted display is taken as one rewrite of the page followed by
    // showing it again.
    int reescritas() const { return hospede->exibicao_contada.navegacoes; }
    std::string pagina() const { return teste::ler(hospede->pagina.toStdString()); }
    // Slots are numbered from 1, so slot 1 is index 0 of campos_cor and botoes_cor.
    QLineEdit* campo(int slot) const { return painel->campos_cor[slot - 1]; }
    TBotaoCor* botao(int slot) const { return painel->botoes_cor[slot - 1]; }

    // The panel as the window has it once started: preview on, fields empty.
    void montar() {
        pasta = std::make_unique<teste::TPastaTemporaria>();
        hospede = std::make_unique<THospedeTeste>();
        hospede->pagina = QString::fromStdString(*pasta / "pagina.html");
        teste::gravar(hospede->pagina.toStdString(), pagina_simples);
        painel = std::make_unique<TPainelCores>(*hospede);
        // Copies the checkbox state into the flag, so the panel starts with preview on, as the
        // window has it.
        painel->previa_ativa = painel->upgrade->isChecked();
        // Called only to drain what building the panel recorded, so each test sees just its own
        // messages.
        dialogos::mensagens_mostradas();
    }

  private slots:
    void initTestCase() {
        // Static, so the folder outlives every test; settings and data then go into it and never
        // into the real home.
        static teste::TPastaTemporaria casa;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(casa / "config"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(casa / "dados"));
        qputenv("QLMR_SEM_DIALOGOS", "1");
    }
    void init() { montar(); }
    void cleanup() {
        // The panel goes first, then respostas_consumidas checks that any queued reply, such as
        // the colour for proxima_cor, was used.
        painel.reset();
        QVERIFY(dialogos::respostas_consumidas());
    }

    void controles_como_desenhados() {
        QCOMPARE(painel->title(), QStringLiteral("Estilo das Cores"));
        QVERIFY(painel->upgrade->isChecked());
        QCOMPARE(painel->upgrade->text(), QStringLiteral("Visualização Prévia"));
        for (int slot = 1; slot <= total_slots; ++slot) {
            // Rows are 24 px apart from 69: slot 1 at 69, slot 3 at 117. The button starts 4 px
            // after the field ends (160 + 73 = 233, then 237).
            const int topo = 69 + 24 * (slot - 1);
            QCOMPARE(campo(slot)->objectName(), QString(tabela_slots[slot - 1].campo));
            QCOMPARE(campo(slot)->geometry(), QRect(160, topo, 73, 21));
            QCOMPARE(botao(slot)->geometry(), QRect(237, topo, 39, 22));
            QCOMPARE(botao(slot)->cor(), clNone);
            QVERIFY(campo(slot)->text().isEmpty());
        }
    }

    void digitar_codigo_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("campo_final");
        QTest::addColumn<uint>("cor_final");
        QTest::addColumn<int>("reescritas_finais");
        QTest::addColumn<QString>("mensagem");
        // The colour column is a TCor value, red in the low byte: "#FF0000" is 0x0000FF and
        // "#ff8000", uppercased in the field, is 0x0080FF.
        QTest::newRow("#FF0000") << "#FF0000"
                                 << "#FF0000" << 0x0000FFu << 1 << "";
        QTest::newRow("lower case") << "#ff8000"
                                    << "#FF8000" << 0x0080FFu << 1 << "";
        // A leading X is turned into '#'. An eighth key is refused, so the field stays at seven
        // characters.
        QTest::newRow("X00FF00") << "X00FF00"
                                 << "#00FF00" << 0x00FF00u << 1 << "";
        QTest::newRow("eighth key") << "#0000FFA"
                                    << "#0000FF" << 0xFF0000u << 1 << "";
        // A G in the code: the field keeps the text, the button stays clNone, there is no rewrite
        // and one message is shown.
        QTest::newRow("invalid 7th") << "#FF00G0"
                                     << "#FF00G0" << uint(clNone) << 0 << erro_desconhecido;
    }
    void digitar_codigo() {
        QFETCH(QString, digitado);
        const std::string antes = pagina();
        // The first six keys one by one: the code is not yet complete, so nothing may be written.
        // Every row has at least seven characters.
        for (int i = 0; i < 6; ++i) QTest::keyClick(campo(1), digitado[i].toLatin1());
        QCOMPARE(reescritas(), 0);
        QCOMPARE(pagina(), antes);
        // The rest of the text; the seventh character completes the code, and any extra key is
        // refused.
        QTest::keyClicks(campo(1), digitado.mid(6));
        QTEST(campo(1)->text(), "campo_final");
        QTEST(uint(botao(1)->cor()), "cor_final");
        QTEST(reescritas(), "reescritas_finais");
        QTEST(dialogos::mensagens_mostradas().join(""), "mensagem");
        QCOMPARE(hospede->exibicao_contada.recargas, reescritas());
        const bool escrita = reescritas() > 0;
        // The face declaration carrying the field text must be on the page exactly when a rewrite
        // happened; for "#FF00G0" it must be absent.
        QCOMPARE(pagina().find("scrollbar-face-color:" + campo(1)->text().toStdString() + ";") !=
                     std::string::npos,
                 escrita);
    }

    void colar_codigo_data() {
        QTest::addColumn<QString>("ja_digitado");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("campo_final");
        QTest::addColumn<int>("eventos");
        QTest::addColumn<int>("reescritas_finais");
        // Pasting is held to seven characters and uppercased: "#12" plus "abcdef" gives "#12ABCD",
        // and "#123456789…" is cut to "#123456". A full field takes nothing, so no textChanged is
        // emitted.
        QTest::newRow("whole code") << ""
                                    << "#00ff00"
                                    << "#00FF00" << 1 << 1;
        QTest::newRow("longer text") << ""
                                     << "#123456789\r\nmais"
                                     << "#123456" << 1 << 1;
        QTest::newRow("completes a code") << "#12"
                                          << "abcdef"
                                          << "#12ABCD" << 1 << 1;
        QTest::newRow("full field") << "#123456"
                                    << "7"
                                    << "#123456" << 0 << 0;
    }
    void colar_codigo() {
        QFETCH(QString, ja_digitado);
        QFETCH(QString, area);
        // The prefix is typed with preview off so it writes nothing; the spy is made afterwards,
        // so it counts only the paste.
        painel->previa_ativa = false;
        QTest::keyClicks(campo(1), ja_digitado);
        painel->previa_ativa = true;
        QSignalSpy eventos(campo(1), &QLineEdit::textChanged);
        QApplication::clipboard()->setText(area);
        QTest::keySequence(campo(1), QKeySequence::Paste);
        QTEST(campo(1)->text(), "campo_final");
        QTEST(int(eventos.count()), "eventos");
        QTEST(reescritas(), "reescritas_finais");
    }

    // A field or button that already shows the colour gives no event and no rewrite.
    void mesma_cor_nada_escreve() {
        // The code of palette entry 0, typed with preview off so that setting it costs no rewrite.
        const QString preto = "#" + QString::fromStdString(cor_para_html(TBotaoCor::palheta()[0]));
        painel->previa_ativa = false;
        QTest::keyClicks(campo(2), preto);
        painel->previa_ativa = true;
        QSignalSpy mudancas(botao(2), &TBotaoCor::mudou);
        // Retyping the same code over the selection, then picking the same entry, must neither
        // emit mudou nor rewrite.
        campo(2)->selectAll();
        QTest::keyClicks(campo(2), preto);
        botao(2)->escolher_da_palheta(0);
        QCOMPARE(mudancas.count(), 0);
        QCOMPARE(reescritas(), 0);
    }

    void apagar_codigo() {
        QTest::keyClicks(campo(4), "#ABCDEF");
        QCOMPARE(reescritas(), 1);
        // Backspace leaves "#ABCDE": the incomplete code keeps the button at 0xEFCDAB, the value
        // of #ABCDEF, and writes nothing.
        QTest::keyClick(campo(4), Qt::Key_Backspace);
        QCOMPARE(botao(4)->cor(), TCor(0xEFCDAB));
        QCOMPARE(reescritas(), 1);
        campo(4)->selectAll();
        // An empty field clears the button and rewrites, leaving slot 4's declaration with an
        // empty value.
        QTest::keyClick(campo(4), Qt::Key_Delete);
        QCOMPARE(botao(4)->cor(), clNone);
        QCOMPARE(reescritas(), 2);
        QVERIFY(pagina().find("scrollbar-darkshadow-color:;") != std::string::npos);
    }

    // The program's own texts are kept as they came; typing then still obeys the rule.
    void texto_do_programa_fica() {
        // setText bypasses the typing rule: nine lowercase characters stay, and since they are no
        // valid code the button stays clNone.
        campo(5)->setText("#abcdef12");
        QCOMPARE(campo(5)->text(), QStringLiteral("#abcdef12"));
        QCOMPARE(botao(5)->cor(), clNone);
        // A typed key on a field already over seven characters is refused.
        QTest::keyClicks(campo(5), "9");
        QCOMPARE(campo(5)->text(), QStringLiteral("#abcdef12"));
        // "#12" plus the typed "ab" becomes "#12AB"; it is still incomplete, so nothing is written
        // in this test.
        campo(6)->setText("#12");
        QTest::keyClicks(campo(6), "ab");
        QCOMPARE(campo(6)->text(), QStringLiteral("#12AB"));
        QCOMPARE(reescritas(), 0);
    }

    void escolher_pela_palheta() {
        const std::size_t indice = 13;
        const TCor cor = TBotaoCor::palheta()[indice];
        QSignalSpy eventos(campo(1), &QLineEdit::textChanged);
        // Picking from the palette sets the button, writes its code into the field with one
        // textChanged, and rewrites once.
        botao(1)->escolher_da_palheta(indice);
        QCOMPARE(botao(1)->cor(), cor);
        QCOMPARE(campo(1)->text(), "#" + QString::fromStdString(cor_para_html(cor)));
        QCOMPARE(eventos.count(), 1);
        QCOMPARE(reescritas(), 1);
    }

    void escolher_outra_cor_data() {
        QTest::addColumn<std::optional<QColor>>("resposta");
        QTest::addColumn<QString>("campo_final");
        QTest::addColumn<int>("reescritas_finais");
        QTest::newRow("chosen") << std::optional<QColor>(QColor(0x12, 0x34, 0x56)) << "#123456"
                                << 1;
        QTest::newRow("cancelled") << std::optional<QColor>() << "" << 0;
    }
    void escolher_outra_cor() {
        QFETCH(std::optional<QColor>, resposta);
        // Queues the answer for the next colour dialog; the "cores" button in button 7's palette
        // menu opens it.
        dialogos::proxima_cor(resposta);
        auto* cores = botao(7)->menu_palheta()->findChild<QPushButton*>("cores");
        QVERIFY(cores);
        QCOMPARE(cores->text(), QStringLiteral("&Cores..."));
        cores->click();
        QTEST(campo(7)->text(), "campo_final");
        QTEST(reescritas(), "reescritas_finais");
    }

    void previa_desligada_ate_inserir() {
        // Clicking the checkbox turns preview off; typing and picking then leave the page
        // untouched.
        painel->upgrade->click();
        QVERIFY(!painel->previa_ativa);
        const std::string antes = pagina();
        QTest::keyClicks(campo(1), "#FF0000");
        botao(7)->escolher_da_palheta(0);
        QCOMPARE(pagina(), antes);
        QCOMPARE(reescritas(), 0);
        // Inserting writes every slot at once: one rewrite carrying both the typed face colour and
        // the picked track colour.
        painel->inserirExecute();
        QCOMPARE(reescritas(), 1);
        QVERIFY(pagina().find("scrollbar-face-color:#FF0000;") != std::string::npos);
        QVERIFY(pagina().find("scrollbar-track-color:#000000;") != std::string::npos);
        // Turning preview back on does not write again by itself.
        painel->upgrade->click();
        QVERIFY(painel->previa_ativa);
        QCOMPARE(reescritas(), 1);
    }

    void limpar_config() {
        QWidget janela;
        // Parented into a shown window so that focus can be checked; waiting for activation lets
        // setFocus take effect.
        painel->setParent(&janela);
        painel->show();
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        painel->previa_ativa = false;
        QTest::keyClicks(campo(1), "#FF0000");
        campo(2)->setText("#12");
        botao(3)->escolher_da_palheta(5);
        painel->previa_ativa = true;
        campo(3)->setFocus();
        // Clearing with preview on empties every field, clears every button, moves focus to field
        // 1 and writes nothing.
        painel->limpar_configExecute();
        QCOMPARE(QApplication::focusWidget(), campo(1));
        // Unparented before the stack window is destroyed, which would otherwise delete the panel
        // that painel still owns.
        painel->setParent(nullptr);
        for (int slot = 1; slot <= total_slots; ++slot) {
            QVERIFY(campo(slot)->text().isEmpty());
            QCOMPARE(botao(slot)->cor(), clNone);
        }
        QCOMPARE(reescritas(), 0);
        QVERIFY(painel->previa_ativa);
    }

    void regras_habilitado() {
        // An unfinished code counts with what its button shows.
        campo(1)->setText("#12");
        QVERIFY(!painel->inserirUpdate());
        QVERIFY(!painel->limpar_configUpdate());
        botao(6)->escolher_da_palheta(2);
        campo(6)->setText("#12");
        QVERIFY(painel->inserirUpdate());
        QVERIFY(painel->limpar_configUpdate());
    }

    void restaurar() {
        // Disabled for an untouched page. After one rewrite, restoring brings back the original
        // bytes, but the field keeps its text and the action is disabled again.
        QVERIFY(!painel->restaurarUpdate());
        QTest::keyClicks(campo(1), "#FF0000");
        QVERIFY(painel->restaurarUpdate());
        painel->restaurarExecute();
        QCOMPARE(pagina(), std::string(pagina_simples));
        QCOMPARE(campo(1)->text(), QStringLiteral("#FF0000"));
        QVERIFY(!painel->restaurarUpdate());
    }

    // A page that cannot be written, while typing: the message, and the colour stays taken.
    void erro_na_escrita_ao_digitar() {
        // Read-only for the owner, so writing the page fails.
        std::filesystem::permissions(hospede->pagina.toStdString(),
                                     std::filesystem::perms::owner_read);
        QTest::keyClicks(campo(1), "#FF0000");
        QCOMPARE(dialogos::mensagens_mostradas(), QStringList{erro_desconhecido});
        // While typing, the failure is reported once; the button keeps 0x0000FF, the field keeps
        // the code and the page is unchanged.
        QCOMPARE(botao(1)->cor(), TCor(0x0000FF));
        QCOMPARE(campo(1)->text(), QStringLiteral("#FF0000"));
        QCOMPARE(pagina(), std::string(pagina_simples));
    }

    // Picking with the button has no guard: the error goes on to the caller.
    void erro_na_escrita_ao_escolher() {
        std::filesystem::permissions(hospede->pagina.toStdString(),
                                     std::filesystem::perms::owner_read);
        // The exception reaches this call with no message recorded, and the field was already
        // filled before the write failed.
        QVERIFY_THROWS_EXCEPTION(std::exception, botao(1)->escolher_da_palheta(3));
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
        QVERIFY(!campo(1)->text().isEmpty());
    }
};

QTEST_MAIN(TestePainelCores)
#include "tst_painel_cores.moc"
