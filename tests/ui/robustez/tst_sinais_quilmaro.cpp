// The window program ended by SIGTERM, SIGINT or SIGHUP closes as if the user had closed it:
// the recent list is on disk afterwards and the default page beside the program is clean again.
// The real program runs, from a folder of its own (it writes its carried files beside itself),
// with its own per-user folders.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "estilos/arquivo_estilo.h"
#include "estilos/lista_recentes.h"
#include "resources/compressor.h"

using namespace qlmr;

namespace {

namespace fs = std::filesystem;

std::string pagina_carregada() { return conteudo_item(compressor().at(0)); }

bool comeca_com_marcador(const std::string& caminho) {
    return teste::ler(caminho).rfind(linha_marcador, 0) == 0;
}

// The program in a folder of its own, by a second name when the file system allows it.
QString programa_em(const fs::path& pasta) {
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const fs::path programa = pasta / "quilmaro";
    std::error_code erro;
    fs::create_hard_link(QLMR_QUILMARO, programa, erro);
    if (erro) fs::copy_file(QLMR_QUILMARO, programa);
    return QString::fromStdString(programa.string());
}

QProcessEnvironment ambiente(const teste::TPastaTemporaria& casa) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    env.insert("QLMR_SEM_DIALOGOS", "1");
    for (const char* nome : {"CONFIG", "DATA", "CACHE", "STATE"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(nome),
                   QString::fromStdString(casa / ("xdg_" + std::string(nome))));
    return env;
}

}  // namespace

class TTesteSinaisQuilmaro : public QObject {
    Q_OBJECT
  private slots:
    void sinal_fecha_como_o_usuario_data() {
        QTest::addColumn<int>("sinal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void sinal_fecha_como_o_usuario() {
        QFETCH(int, sinal);
        teste::TPastaTemporaria casa;
        const std::string estilo = casa / "estilo.qlr";
        TArmazemConfig ini;
        salvar_estilo(ini, estilo, {"#123456", "#654321"});
        const fs::path pasta = fs::path(QCoreApplication::applicationDirPath().toStdString()) /
                               "quilmaro_sinais" / QTest::currentDataTag();
        const QString programa = programa_em(pasta);
        const std::string pagina_padrao = (pasta / "_blank.html").string();

        QProcess quilmaro;
        quilmaro.setProcessEnvironment(ambiente(casa));
        quilmaro.setProcessChannelMode(QProcess::ForwardedChannels);
        quilmaro.start(programa, {QString::fromStdString(estilo)});
        QVERIFY(quilmaro.waitForStarted(-1));
        // Up once the style from the command line has coloured the default page.
        while (quilmaro.state() == QProcess::Running && !comeca_com_marcador(pagina_padrao))
            QTest::qWait(50);
        QCOMPARE(quilmaro.state(), QProcess::Running);
        QVERIFY(teste::ler(pagina_padrao).find("#123456;") != std::string::npos);

        QCOMPARE(::kill(pid_t(quilmaro.processId()), sinal), 0);
        QVERIFY(quilmaro.waitForFinished(-1));

        TArmazemConfig usuario;
        usuario.usar_arquivo_ini(casa / "xdg_CONFIG/QLMR/QLMR.ini");
        TListaRecentes lista;
        lista.carregar(usuario);
        QCOMPARE(lista.itens(), std::vector<std::string>{estilo});
        QCOMPARE(teste::ler(pagina_padrao), pagina_carregada());
        // Ended by its own hand, not by the signal.
        QCOMPARE(quilmaro.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quilmaro.exitCode(), 128 + sinal);
        fs::remove_all(pasta);
    }
};

QTEST_GUILESS_MAIN(TTesteSinaisQuilmaro)

#include "tst_sinais_quilmaro.moc"
