// A damaged or unwritable settings file never keeps the window program from starting: the
// window comes up with the defaults and says once which file and which keys, or why.
#include <QtTest>
#include <filesystem>
#include <memory>

#include "comum/pasta_temporaria.h"
#include "estilos/opcoes_editor.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;
namespace fs = std::filesystem;

class tst_configuracoes_ruins : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("QLMR_SEM_DIALOGOS", "1"); }

    void valor_ilegivel_volta_ao_padrao_e_e_dito_uma_vez_data() {
        QTest::addColumn<QString>("valor");
        QTest::newRow("lixo") << "garbage";
        QTest::newRow("codificado curto") << "Q00";
    }
    void valor_ilegivel_volta_ao_padrao_e_e_dito_uma_vez() {
        QFETCH(QString, valor);
        teste::TPastaTemporaria config;
        qputenv("XDG_CONFIG_HOME", config.caminho().string().c_str());
        fs::create_directories(config.caminho() / "QLMR");
        const std::string ini = config / "QLMR/QLMR.ini";
        teste::gravar(ini, "[Config]\r\nFundoEditor=" + valor.toStdString() + "\r\n");
        dialogos::mensagens_mostradas();

        auto janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        const QStringList mostradas = dialogos::mensagens_mostradas();
        QCOMPARE(mostradas.size(), 1);
        QVERIFY(mostradas[0].contains(QString::fromStdString(ini)));
        QVERIFY(mostradas[0].contains("Config/FundoEditor"));
        QVERIFY(teste::ler(ini).find("FundoEditor=" + valor.toStdString() + "\r\n") ==
                std::string::npos);

        // The default written back reads well: the next start finds nothing to reset.
        TArmazemConfig outra_partida;
        completar_opcoes(outra_partida);
        QVERIFY(outra_partida.chaves_redefinidas().empty());
    }

    void arquivo_que_nao_se_grava_deixa_os_padroes_e_diz_porque() {
        teste::TPastaTemporaria config;
        qputenv("XDG_CONFIG_HOME", config.caminho().string().c_str());
        // The settings file is a folder.
        fs::create_directories(config.caminho() / "QLMR/QLMR.ini");
        dialogos::mensagens_mostradas();

        auto janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        const QStringList mostradas = dialogos::mensagens_mostradas();
        QCOMPARE(mostradas.size(), 1);
        QVERIFY(mostradas[0].contains(QString::fromStdString(config / "QLMR/QLMR.ini")));
        // Writes after start-up fail without a word.
        QVERIFY(janela->executar_acao("novo"));
        janela->close();
        QVERIFY(dialogos::mensagens_mostradas().isEmpty());
    }
};

QTEST_MAIN(tst_configuracoes_ruins)
#include "tst_configuracoes_ruins.moc"
