// The error report: its five lines, and every error escaping a handler reaching it.
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <stdexcept>

#include "platform/ajustes_programa.h"
#include "ui/base/aplicacao.h"
#include "ui/base/dialogos.h"
#include "ui/base/frm_erro.h"

using namespace qlmr;

namespace {

// Throws from inside Qt's event delivery on a QEvent::User and treats any other event as a plain
// QObject would. Tests use it to raise an error within a handler.
class TObjetoQueFalha : public QObject {
  public:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::User) throw std::runtime_error("falha de teste");
        return QObject::event(evento);
    }
};

// What the handler installed by init() last received. vezes counts calls, so a test can see that
// one error gave exactly one report.
struct TRelato {
    QString texto;
    quintptr endereco = 0;
    int vezes = 0;
};

}  // namespace

class TTesteErro : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function: it clears the record and routes every report into relato_,
    // so each test sees only its own.
    void init() {
        relato_ = {};
        TAplicacao::definir_tratador([this](const QString& texto, quintptr endereco) {
            relato_.texto = texto;
            relato_.endereco = endereco;
            ++relato_.vezes;
        });
    }
    void linha_do_erro_data();
    void linha_do_erro();
    void relatorio_tem_cinco_linhas_com_suas_fontes();
    void erro_num_evento_chega_ao_relatorio();
    void erro_num_clique_chega_ao_relatorio();
    void relatorio_encerra_os_lacos_em_curso();
    // Removes the handler, whose lambda captures this, after the last test.
    void cleanupTestCase() { TAplicacao::definir_tratador({}); }

  private:
    TRelato relato_;
};

void TTesteErro::linha_do_erro_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<quintptr>("endereco");
    QTest::addColumn<QString>("esperado");
    // The address prints as eight uppercase hex digits, zero-padded: 0xA1B2C3 gives 00A1B2C3.
    QTest::newRow("endereco curto") << "Cannot open file \"a\". x" << quintptr(0xA1B2C3)
                                    << "Ocorreu o Seguinte Erro: - Cannot open file \"a\". x , no "
                                       "endereço: 00A1B2C3";
    QTest::newRow("maiusculas") << "%s %1" << quintptr(0xdeadbeef)
                                << "Ocorreu o Seguinte Erro: - %s %1 , no endereço: DEADBEEF";
    // An empty text still keeps the spaces on both sides of it, and address 0 prints as 00000000.
    QTest::newRow("sem endereco") << "" << quintptr(0)
                                  << "Ocorreu o Seguinte Erro: -  , no endereço: 00000000";
}

void TTesteErro::linha_do_erro() {
    QFETCH(QString, texto);
    QFETCH(quintptr, endereco);
    QFETCH(QString, esperado);
    QCOMPARE(linha_erro(texto, endereco), esperado);
}

void TTesteErro::relatorio_tem_cinco_linhas_com_suas_fontes() {
    TFormErro form;
    form.preencher("boom", 0xA1B2C3);
    const QTextDocument* doc = form.mensagem->document();
    // The five blocks are the error line, a blank, the italic request for steps, a blank, and the
    // red support e-mail.
    QCOMPARE(doc->blockCount(), 5);
    struct {
        QString texto;
        bool negrito, italico;
        qreal pontos;
        bool vermelho;
    } linhas[] = {
        {linha_erro("boom", 0xA1B2C3), true, false, 9, false},
        {"", false, false, 0, false},
        {QString::fromUtf8("Necessito de uma descrição passo a passo do que você fez para que "
                           "ocorresse esse erro. Essa informação é importantíssima para a "
                           "descoberta deste problema."),
         false, true, 8, false},
        {"", false, false, 0, false},
        {"E-mail: " + QString::fromUtf8(ajustes::email_suporte), true, false, 9, true},
    };
    QTextBlock bloco = doc->firstBlock();
    for (const auto& linha : linhas) {
        QCOMPARE(bloco.text(), linha.texto);
        QCOMPARE(bloco.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // A blank block has no fragment to read a format from, so only its text and centring are
        // checked.
        if (!linha.texto.isEmpty()) {
            const QTextCharFormat f = bloco.begin().fragment().charFormat();
            QCOMPARE(f.fontWeight() == QFont::Bold, linha.negrito);
            QCOMPARE(f.fontItalic(), linha.italico);
            QCOMPARE(f.fontPointSize(), linha.pontos);
            QCOMPARE(f.fontFamilies().toStringList().value(0), QString("Arial"));
            QCOMPARE(f.foreground().color() == QColor(Qt::red), linha.vermelho);
        }
        bloco = bloco.next();
    }
}

void TTesteErro::erro_num_evento_chega_ao_relatorio() {
    TObjetoQueFalha objeto;
    QEvent evento(QEvent::User);
    // sendEvent delivers synchronously, so the report is already recorded when it returns.
    QCoreApplication::sendEvent(&objeto, &evento);
    QCOMPARE(relato_.vezes, 1);
    QCOMPARE(relato_.texto, QString("falha de teste"));
    // The throw site is known here: an offset into this test program.
    QVERIFY(relato_.endereco != 0);
}

void TTesteErro::erro_num_clique_chega_ao_relatorio() {
    QPushButton botao("x");
    // The throw comes from a slot run during the simulated click, a second path into the same
    // report.
    connect(&botao, &QPushButton::clicked, [] { throw std::logic_error("no clique"); });
    botao.show();
    QTest::mouseClick(&botao, Qt::LeftButton);
    QCOMPARE(relato_.texto, QString("no clique"));
}

void TTesteErro::relatorio_encerra_os_lacos_em_curso() {
    // With the recording handler gone, the report goes through the error form. proximo_modal
    // catches that form and accepts it instead of showing it.
    TAplicacao::definir_tratador({});
    QStringList mostrado;
    dialogos::proximo_modal([&](QDialog& dialogo) {
        auto* form = qobject_cast<TFormErro*>(&dialogo);
        if (form) mostrado = form->mensagem->toPlainText().split(u'\n');
        return int(QDialog::Accepted);
    });
    TObjetoQueFalha objeto;
    // Posting from a timer makes the throw happen inside laco.exec() once the loop is running.
    QTimer::singleShot(0, &objeto,
                       [&] { QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User)); });
    QEventLoop laco;
    // The report ends the running event loop with code 1, so exec() returns 1 rather than
    // blocking.
    QCOMPARE(laco.exec(), 1);
    QCOMPARE(mostrado.size(), 5);
    // The real throw address isn't known here, so the eight address digits are chopped off and
    // only the text before them is compared.
    QVERIFY(mostrado.value(0).startsWith(linha_erro("falha de teste", 0).chopped(8)));
    QVERIFY(TAplicacao::encerrada_por_erro());
}

// preparar_ambiente must succeed before TAplicacao is built, and the application outlives qExec,
// so its handler is in place for every test.
int main(int argc, char** argv) {
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTesteErro teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_erro.moc"
