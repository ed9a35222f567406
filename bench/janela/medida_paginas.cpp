// Measures, not a timed test: the multiple pages dialog's search and operation over a generated
// tree, against the core search alone and against `qlmr` on the same tree, in the same run.
// QLMR_MEDIDA_PAGINAS sets the number of pages (CI uses the small default); QLMR_PROGRAMA
// names the qlmr program when it is not in the build tree. `make bench` runs it; by hand:
//   QLMR_MEDIDA_PAGINAS=20000 QT_QPA_PLATFORM=offscreen <build>/bench/janela/medida_paginas
#include <unistd.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "ui/base/dialogos.h"
#include "ui/formularios/frm_paginashtml.h"

using namespace qlmr;

namespace {

// A host for the dialog with fixed colours that always reports a colour as set, so operations run
// without any window behind them.
class THospedeFixo : public THospedePaginas {
  public:
    TCoresBarra cores() const override {
        return {"#D4D0C8", "#FFFFFF", "#D4D0C8", "#404040", "#808080", "#000000", "#C0C0C0"};
    }
    bool alguma_cor() const override { return true; }
};

// A missing, unreadable, zero or negative value falls back to 1,000 pages.
int paginas_pedidas() {
    bool ok = false;
    const int pedidas = qEnvironmentVariableIntValue("QLMR_MEDIDA_PAGINAS", &ok);
    return ok && pedidas > 0 ? pedidas : 1000;
}

// About 4 KB of ordinary HTML per page.
std::string conteudo_pagina(int n) {
    std::string pagina =
        "<html>\r\n<head><title>Pagina " + std::to_string(n) + "</title></head>\r\n<body>\r\n";
    // Text is appended until the page reaches 4,000 bytes; the closing tags then go past that.
    while (pagina.size() < 4000)
        pagina += "<p>Texto de exemplo da pagina com alguns <b>marcadores</b> comuns.</p>\r\n";
    return pagina + "</body>\r\n</html>\r\n";
}

// 100 pages a folder, two levels deep.
void gerar_arvore(const teste::TPastaTemporaria& raiz, int total) {
    // Page `n` goes to `s<n/1000>/p<n/100%10>`; for example, 1234 goes to `s1/p2/pagina1234.html`.
    // Because pages come in order, 100 to a folder, the folder is created only for the first page
    // of each, when `n % 100 == 0`.
    for (int n = 0; n < total; ++n) {
        const std::string pasta =
            raiz / ("s" + std::to_string(n / 1000) + "/p" + std::to_string(n / 100 % 10));
        if (n % 100 == 0) std::filesystem::create_directories(pasta);
        teste::gravar(pasta + "/pagina" + std::to_string(n) + ".html", conteudo_pagina(n));
    }
}

// `QLMR_PROGRAMA`, if set, wins; otherwise the path is taken relative to this program's own
// folder.
QString programa_qlmr() {
    const QString dado = qEnvironmentVariable("QLMR_PROGRAMA");
    if (!dado.isEmpty()) return dado;
    // This program lives in <build>/bench/janela/.
    return QDir(QCoreApplication::applicationDirPath() + "/../../cli").filePath("qlmr");
}

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

// `::sync` runs before the clock starts, so writes still pending from the previous step are not
// charged to this one.
double medir(const std::function<void()>& passo) {
    ::sync();
    QElapsedTimer relogio;
    relogio.start();
    passo();
    return segundos(relogio);
}

// Waits for the process with no time limit; a failure to finish or a nonzero exit code is recorded
// as a test failure.
double rodar_qlmr(const QStringList& argumentos) {
    return medir([&] {
        QProcess processo;
        processo.start(programa_qlmr(), argumentos);
        QVERIFY(processo.waitForFinished(-1));
        QCOMPARE(processo.exitCode(), 0);
    });
}

}  // namespace

class tst_medida_paginas : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("QLMR_SEM_DIALOGOS", "1"); }

    void busca_e_operacao_contra_qlmr() {
        const int total = paginas_pedidas();
        // Checked up front, so the skip below can still come after the dialog and core numbers
        // have been printed.
        const bool com_qlmr = QFileInfo(programa_qlmr()).isExecutable();
        teste::TPastaTemporaria arvore;
        gerar_arvore(arvore, total);
        const QString raiz = QString::fromStdString(arvore.caminho().string());

        // The core search alone over the same tree; it must find exactly `total` pages, as every
        // generated file is a page.
        const double busca_nucleo = medir([&] {
            TBuscaArquivos busca;
            busca.raiz = raiz.toStdString();
            int achadas = 0;
            busca.ao_encontrar = [&](const std::string&) { ++achadas; };
            busca.executar();
            QCOMPARE(achadas, total);
        });

        THospedeFixo hospede;
        Tform_paginashtml dialogo(hospede);
        dialogo.show();
        dialogo.pesquisar->setText(raiz);
        // How long the dialog goes without letting events through, and how often a timer that
        // stands for the user's clicks and repaints gets served during the search.
        qint64 maior_intervalo = 0, ultima = 0;
        QElapsedTimer relogio;
        // The dialog's own entry callback is kept and still called, after each call records the
        // gap since the previous one. `ultima` starts at 0 and the clock starts inside the
        // measured step, so the first gap runs from the start of the search.
        const auto original = dialogo.buscar_files.ao_ler_entrada;
        dialogo.buscar_files.ao_ler_entrada = [&] {
            const qint64 agora = relogio.nsecsElapsed();
            maior_intervalo = std::max(maior_intervalo, agora - ultima);
            ultima = agora;
            original();
        };
        int batidas = 0;
        QTimer pulso;
        connect(&pulso, &QTimer::timeout, [&] { ++batidas; });
        // A 10 ms timer: during a search of, say, 2 s, at most about 200 firings can be served,
        // and the count shows how many the dialog allowed.
        pulso.start(10);
        const double busca_dialogo = medir([&] {
            relogio.start();
            dialogo.iniciar_buscaExecute();
        });
        pulso.stop();
        QCOMPARE(dialogo.lista_arquivos->count(), total);

        dialogo.lista_acoes->atualizar_acoes();
        dialogo.selecao->click();
        // The paths are copied out of the dialog's list, so the core timings run over exactly the
        // pages the dialog will operate on.
        std::vector<std::string> caminhos;
        for (int i = 0; i < total; ++i)
            caminhos.push_back(dialogo.lista_arquivos->item(i)->text().toStdString());
        // The order matters: core insert, then core restore, then the dialog's operation, then the
        // dialog's restore. This leaves the pages restored, which the check on the last item
        // confirms.
        const double inserir_nucleo = medir([&] {
            for (const auto& caminho : caminhos) gerar_estilos(caminho, hospede.cores());
        });
        const double restaurar_nucleo = medir([&] {
            for (const auto& caminho : caminhos) restaurar_pagina(caminho);
        });
        const double inserir_dialogo = medir([&] { dialogo.iniciar_operacaoExecute(); });
        dialogo.definir_operacao(operacao_restaurar);
        const double restaurar_dialogo = medir([&] { dialogo.iniciar_operacaoExecute(); });
        QVERIFY(!pagina_gerada(dialogo.lista_arquivos->item(total - 1)->text().toStdString()));

        qInfo("paginas: %d de ~4 KB", total);
        qInfo("busca: nucleo %.3f s, dialogo %.3f s (%.2fx o nucleo)", busca_nucleo, busca_dialogo,
              busca_dialogo / busca_nucleo);
        qInfo(
            "busca: maior intervalo sem atender eventos %.3f ms; temporizador de 10 ms atendido "
            "%d vezes em %.0f ms",
            maior_intervalo / 1e6, batidas, busca_dialogo * 1e3);
        qInfo(
            "inserir: nucleo %.3f s, dialogo %.3f s (%.2fx); restaurar: nucleo %.3f s, dialogo "
            "%.3f s (%.2fx)",
            inserir_nucleo, inserir_dialogo, inserir_dialogo / inserir_nucleo, restaurar_nucleo,
            restaurar_dialogo, restaurar_dialogo / restaurar_nucleo);
        // Runs only after all dialog and core figures are printed, so they appear in the log even
        // when `qlmr` is absent.
        if (!com_qlmr) QSKIP("qlmr not found: set QLMR_PROGRAMA to compare against it");

        // `qlmr` is timed on the same tree, first with `-j 1` and then with its default, for
        // insert and restore, so the dialog can be compared with both.
        const double verificar_qlmr = rodar_qlmr({"verificar", "-r", raiz});
        const double inserir_qlmr1 =
            rodar_qlmr({"inserir", "-r", "-j", "1", "-c", "1=#D4D0C8", raiz});
        const double restaurar_qlmr1 = rodar_qlmr({"restaurar", "-r", "-j", "1", raiz});
        const double inserir_qlmr = rodar_qlmr({"inserir", "-r", "-c", "1=#D4D0C8", raiz});
        const double restaurar_qlmr = rodar_qlmr({"restaurar", "-r", raiz});
        qInfo("busca: qlmr verificar -r %.3f s (dialogo/qlmr %.2fx)", verificar_qlmr,
              busca_dialogo / verificar_qlmr);
        qInfo("inserir: qlmr -j1 %.3f s, qlmr %.3f s (dialogo/qlmr-j1 %.2fx, dialogo/qlmr %.2fx)",
              inserir_qlmr1, inserir_qlmr, inserir_dialogo / inserir_qlmr1,
              inserir_dialogo / inserir_qlmr);
        qInfo("restaurar: qlmr -j1 %.3f s, qlmr %.3f s (dialogo/qlmr-j1 %.2fx, dialogo/qlmr %.2fx)",
              restaurar_qlmr1, restaurar_qlmr, restaurar_dialogo / restaurar_qlmr1,
              restaurar_dialogo / restaurar_qlmr);
    }
};

// A measure over a large tree runs for minutes: Qt Test's five-minute watchdog is lifted
// unless the caller sets one.
int main(int argc, char** argv) {
    // 86,400,000 ms is 24 hours; a value set by the caller is kept as it is.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication aplicacao(argc, argv);
    tst_medida_paginas medida;
    return QTest::qExec(&medida, argc, argv);
}
#include "medida_paginas.moc"
