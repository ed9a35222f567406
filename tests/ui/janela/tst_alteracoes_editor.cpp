// Text typed in the source editor and not yet saved is never thrown away without a word: every
// command that rewrites the page and reloads the editor first asks to save it, discard it or
// cancel the command, and each answer is followed through the real window.
#include <QMenu>
#include <QTest>
#include <functional>
#include <iterator>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "estilos/arquivo_estilo.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

using TResposta = dialogos::TRespostaAlteracao;

// The question as recorded, title and text joined by a bar.
const QString pergunta = QStringLiteral(
    "Quilmaro Profissional|O código fonte foi alterado. Deseja salvar as alterações?");
// Typed at the end of the editor, then looked for in the page (saved) or in the editor's lines
// (kept).
const QString digitado = QStringLiteral("DIGITADO");

// A command that rewrites the page or loads another one into the editor, and how to tell that
// it went ahead.
struct TCaminho {
    // Row name in the data table.
    const char* nome;
    // Runs the command through the window.
    std::function<void(Tform_principal&, const QString& pasta)> fazer;
    // Tells from the page on disk and the window's state whether the command went ahead.
    std::function<bool(Tform_principal&, const QString& pasta)> feito;
};

// Looks for a substring in p.html as it is on disk.
bool pagina_tem(const QString& pasta, const std::string& trecho) {
    return teste::ler((pasta + "/p.html").toStdString()).find(trecho) != std::string::npos;
}

// With the preview off, the second colour field takes its code without the page being rewritten,
// so only the later Inserir writes it.
void com_cor_sem_escrever(Tform_principal& j, const QString& codigo) {
    j.painel().previa_ativa = false;
    j.painel().campos_cor[1]->setText(codigo);
    j.painel().previa_ativa = true;
}

// Seven commands; each is tried with each of the three answers.
const TCaminho caminhos[] = {
    {"cor digitada",
     [](Tform_principal& j, const QString&) {
         // Typing a full code into the first field writes the page at once, which is why this path
         // also asks.
         QTest::keyClicks(j.painel().campos_cor[0], QStringLiteral("#FF0000"));
     },
     [](Tform_principal&, const QString& pasta) {
         return pagina_tem(pasta, "scrollbar-face-color:#FF0000;");
     }},
    {"inserir",
     [](Tform_principal& j, const QString&) {
         com_cor_sem_escrever(j, QStringLiteral("#00FF00"));
         QVERIFY(j.executar_acao(QStringLiteral("inserir")));
     },
     [](Tform_principal&, const QString& pasta) { return pagina_tem(pasta, "#00FF00;"); }},
    {"restaurar",
     [](Tform_principal& j, const QString&) {
         QVERIFY(j.executar_acao(QStringLiteral("restaurar")));
     },
     [](Tform_principal&, const QString& pasta) { return !pagina_tem(pasta, "#010203"); }},
    {"arquivo de estilo",
     [](Tform_principal& j, const QString& pasta) {
         dialogos::proximo_arquivo(pasta + "/estilo.qlr");
         QVERIFY(j.executar_acao(QStringLiteral("abrir")));
     },
     [](Tform_principal& j, const QString& pasta) {
         // Opening a style file makes it current and writes its colour into the page.
         return j.arquivo_estilo() == pasta + "/estilo.qlr" && pagina_tem(pasta, "#ABCDEF;");
     }},
    {"estilo recente",
     [](Tform_principal& j, const QString&) {
         // The second entry, so that moving it to the top would show.
         QVERIFY(j.menu_reabrir().actions().size() > 2);
         j.menu_reabrir().actions()[1]->trigger();
     },
     [](Tform_principal& j, const QString& pasta) {
         // Reopening moves recente.qlr to the top of the recent menu.
         return j.arquivo_estilo() == pasta + "/recente.qlr" && pagina_tem(pasta, "#FEDCBA;") &&
                j.menu_reabrir().actions()[0]->text().endsWith("/recente.qlr");
     }},
    {"outra pagina",
     [](Tform_principal& j, const QString& pasta) {
         dialogos::proximo_arquivo(pasta + "/q.html");
         // Picking another page through the browse button loads q.html into the editor.
         QTest::mouseClick(j.seletor().botao_procurar, Qt::LeftButton);
     },
     [](Tform_principal& j, const QString& pasta) {
         return j.seletor().text() == pasta + "/q.html" &&
                j.editor().linhas() == QStringList{"<p>q</p>"};
     }},
    {"novo",
     [](Tform_principal& j, const QString&) { QVERIFY(j.executar_acao(QStringLiteral("novo"))); },
     [](Tform_principal& j, const QString&) { return j.seletor().text() == j.pagina_padrao(); }},
};

}  // namespace

class TTesteAlteracoesEditor : public QObject {
    Q_OBJECT

    teste::TPastaTemporaria pasta_, config_, dados_;
    // One window serves every test; init brings it back to the same starting state.
    std::unique_ptr<Tform_principal> janela_;
    // Texts given to the application's handler; cleanup expects none.
    QStringList relatos_;
    // p.html's bytes after its block was written, which a cancelled command must leave unchanged.
    std::string pagina_inicial_;

    QString pasta() const { return QString::fromStdString(pasta_.caminho().string()); }
    QString pagina() const { return pasta() + "/p.html"; }

    // p.html, carrying a block, in the editor; fields empty and no style file.
    void preparar_pagina() {
        Tform_principal& j = *janela_;
        j.mostrar_pagina_padrao();
        // The recent list: estilo.qlr on top, recente.qlr second.
        for (const char* estilo : {"/recente.qlr", "/estilo.qlr"}) {
            dialogos::proximo_arquivo(pasta() + estilo);
            QVERIFY(j.executar_acao(QStringLiteral("abrir")));
        }
        // Then forget the current style and clear the fields, so the page carries only the block
        // written below.
        j.definir_arquivo_estilo({});
        j.painel().limpar_configExecute();
        teste::gravar(pasta_ / "p.html", "<html>\r\n<body>texto</body>\r\n</html>\r\n");
        // Writes a block with #010203 into p.html.
        gerar_estilos(pasta_ / "p.html", {"#010203"});
        pagina_inicial_ = teste::ler(pasta_ / "p.html");
        dialogos::proximo_arquivo(pagina());
        QTest::mouseClick(j.seletor().botao_procurar, Qt::LeftButton);
        QCOMPARE(j.editor().arquivo_carregado(), pagina());
        // Drops the messages the setup produced, so each test sees only its own.
        dialogos::mensagens_mostradas();
    }
    void digitar() {
        janela_->editor().moveCursor(QTextCursor::End);
        janela_->editor().insertPlainText(digitado);
        // The editor must report a change, or no command would ask.
        QVERIFY(janela_->editor().modificado());
    }
    bool editor_tem_digitado() const { return janela_->editor().linhas().contains(digitado); }

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
        qputenv("XDG_DATA_HOME", dados_.caminho().string().c_str());
        qputenv("QLMR_SEM_DIALOGOS", "1");
        // Every report lands in relatos_, so cleanup can fail the test that produced one.
        TAplicacao::definir_tratador([this](const QString& texto, quintptr) { relatos_ << texto; });
        // Made once: q.html for the other-page command, and the two style files the recent list is
        // built from.
        teste::gravar(pasta_ / "q.html", "<p>q</p>");
        TArmazemConfig ini;
        salvar_estilo(ini, pasta_ / "estilo.qlr", {"#ABCDEF"});
        TArmazemConfig recente;
        salvar_estilo(recente, pasta_ / "recente.qlr", {"#FEDCBA"});
        janela_ = criar_programa();
        janela_->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela_.get()));
    }
    void init() { preparar_pagina(); }
    void cleanup() {
        // Every answer scripted with proxima_resposta must have been used by a question.
        QVERIFY(dialogos::respostas_consumidas());
        QCOMPARE(relatos_, QStringList());
    }
    void cleanupTestCase() {
        // The window goes before the handler that captures this object is cleared.
        janela_.reset();
        TAplicacao::definir_tratador({});
    }

    // One row per command and answer: 7 commands times 3 answers give 21 rows, named like
    // "inserir, cancelar".
    void cada_resposta_em_cada_comando_data() {
        QTest::addColumn<int>("caminho");
        QTest::addColumn<int>("resposta");
        const char* nomes[] = {"salvar", "descartar", "cancelar"};
        for (int c = 0; c < int(std::size(caminhos)); ++c)
            for (int r = 0; r < 3; ++r)
                QTest::addRow("%s, %s", caminhos[c].nome, nomes[r]) << c << r;
    }
    void cada_resposta_em_cada_comando() {
        QFETCH(int, caminho);
        QFETCH(int, resposta);
        const TCaminho& comando = caminhos[caminho];
        // Row numbers 0, 1 and 2 are cast to the answer type, in the order of the names array.
        const auto escolhida = static_cast<TResposta>(resposta);
        Tform_principal& j = *janela_;
        digitar();
        dialogos::proxima_resposta(escolhida);
        comando.fazer(j, pasta());
        // Exactly one question, whichever the answer.
        QCOMPARE(dialogos::mensagens_mostradas(), QStringList{pergunta});
        const bool feito = comando.feito(j, pasta());
        switch (escolhida) {
            case TResposta::salvar:
                // Saving writes the typed text to p.html and clears the modified mark, and the
                // command still goes ahead.
                QVERIFY(feito);
                QVERIFY(pagina_tem(pasta(), digitado.toStdString()));
                QVERIFY(!j.editor().modificado());
                break;
            case TResposta::descartar:
                // Discarding lets the command go ahead with the typed text gone from page and
                // editor.
                QVERIFY(feito);
                QVERIFY(!pagina_tem(pasta(), digitado.toStdString()));
                QVERIFY(!editor_tem_digitado());
                QVERIFY(!j.editor().modificado());
                break;
            case TResposta::cancelar:
                // Cancelling leaves the page bytes, selected page, typed text and modified mark as
                // they were, no style file set, and estilo.qlr still first in the recent list.
                QVERIFY(!feito);
                QCOMPARE(teste::ler(pasta_ / "p.html"), pagina_inicial_);
                QCOMPARE(j.seletor().text(), pagina());
                QVERIFY(editor_tem_digitado());
                QVERIFY(j.editor().modificado());
                QVERIFY(j.arquivo_estilo().isEmpty());
                QVERIFY(j.menu_reabrir().actions()[0]->text().endsWith("/estilo.qlr"));
                break;
        }
    }

    // A cancelled colour keeps its code in the field, for a later change or Inserir to write.
    void cor_cancelada_fica_no_campo() {
        Tform_principal& j = *janela_;
        digitar();
        dialogos::proxima_resposta(TResposta::cancelar);
        // The question comes from typing the code; cancelling keeps the text in the field while
        // the colour button still shows TCor(0x0000FF), not the typed code.
        QTest::keyClicks(j.painel().campos_cor[0], QStringLiteral("#FF0000"));
        QCOMPARE(j.painel().campos_cor[0]->text(), QStringLiteral("#FF0000"));
        QCOMPARE(j.painel().botoes_cor[0]->cor(), TCor(0x0000FF));
        // Inserir asks again; discarding lets it write the code still in the field.
        dialogos::proxima_resposta(TResposta::descartar);
        QVERIFY(j.executar_acao(QStringLiteral("inserir")));
        QVERIFY(pagina_tem(pasta(), "scrollbar-face-color:#FF0000;"));
        // Two questions: one for the cancelled typing and one for Inserir.
        QCOMPARE(dialogos::mensagens_mostradas(), (QStringList{pergunta, pergunta}));
    }

    // Nothing to lose, nothing asked: no typing, typing undone, or typing already saved (saving
    // keeps the modified mark).
    void sem_texto_pendente_nada_pergunta_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("nada digitado") << "nada";
        QTest::newRow("digitado e desfeito") << "desfeito";
        QTest::newRow("digitado e salvo") << "salvo";
    }
    void sem_texto_pendente_nada_pergunta() {
        QFETCH(QString, como);
        Tform_principal& j = *janela_;
        // "desfeito" undoes the typing, "salvo" saves it through edit_salvar.
        if (como != "nada") digitar();
        if (como == "desfeito") j.editor().undo();
        if (como == "salvo") QVERIFY(j.executar_acao(QStringLiteral("edit_salvar")));
        QTest::keyClicks(j.painel().campos_cor[0], QStringLiteral("#FF0000"));
        // In all three cases the colour is written without a question, and the typed text is in
        // the page only when it was saved.
        QVERIFY(pagina_tem(pasta(), "scrollbar-face-color:#FF0000;"));
        QCOMPARE(pagina_tem(pasta(), digitado.toStdString()), como == "salvo");
        QCOMPARE(dialogos::mensagens_mostradas(), QStringList());
    }
};

int main(int argc, char** argv) {
    // Returns 1 without running any test if the environment can't be prepared.
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTesteAlteracoesEditor teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_alteracoes_editor.moc"
