// The ending asked by a signal: the handler only wakes the event loop, which runs the ending
// there; a second signal meanwhile ends the process at once; the handlers before come back.
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <cstring>
#include <optional>

#include "ui/base/sinais_termino.h"

using namespace qlmr;

namespace {

// The second signal comes while the first one's ending runs; the process must not outlive it.
int filho_com_segundo_sinal(int argc, char** argv) {
    QGuiApplication aplicacao(argc, argv);
    TSinaisTermino sinais([](int) {
        std::raise(SIGTERM);
        std::_Exit(3);
    });
    std::raise(SIGINT);
    QTest::qWait(30000);
    return 4;
}

}  // namespace

class TTesteSinaisTermino : public QObject {
    Q_OBJECT
  private slots:
    void sinal_encerra_no_laco_data() {
        QTest::addColumn<int>("sinal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void sinal_encerra_no_laco() {
        QFETCH(int, sinal);
        std::optional<int> recebido;
        int vezes = 0;
        TSinaisTermino sinais([&](int codigo) {
            recebido = codigo;
            ++vezes;
        });
        std::raise(sinal);
        // Nothing runs inside the handler: the ending waits for the event loop.
        QVERIFY(!recebido);
        QTRY_VERIFY(recebido);
        QCOMPARE(*recebido, 128 + sinal);
        QCOMPARE(sinais.codigo(), recebido);
        QCoreApplication::processEvents();
        QCOMPARE(vezes, 1);
    }

    void manipuladores_anteriores_voltam() {
        std::signal(SIGHUP, SIG_IGN);
        {
            TSinaisTermino sinais([](int) {});
            struct sigaction atual {};
            sigaction(SIGHUP, nullptr, &atual);
            QVERIFY(atual.sa_handler != SIG_IGN);
        }
        struct sigaction depois {};
        sigaction(SIGHUP, nullptr, &depois);
        QVERIFY(depois.sa_handler == SIG_IGN);
        std::signal(SIGHUP, SIG_DFL);
    }

    // The session's request to save the work takes the same way out.
    void pedido_da_sessao_ligado() {
#if QT_CONFIG(sessionmanager)
        TSinaisTermino sinais([](int){});
        QVERIFY(
            QObject::disconnect(qGuiApp, &QGuiApplication::commitDataRequest, &sinais, nullptr));
#else
        QSKIP("Qt built without session management");
#endif
    }

    void segundo_sinal_encerra_de_imediato() {
        QProcess filho;
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("filho")});
        QVERIFY(filho.waitForFinished(-1));
        QCOMPARE(filho.exitStatus(), QProcess::CrashExit);
        QCOMPARE(filho.exitCode(), SIGTERM);
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "filho") == 0) return filho_com_segundo_sinal(argc, argv);
    QGuiApplication aplicacao(argc, argv);
    TTesteSinaisTermino teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_sinais_termino.moc"
