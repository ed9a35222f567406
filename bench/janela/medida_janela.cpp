// Measures, each against a baseline taken in the same run and printed as a ratio. Nothing here
// fails on speed. `make bench` runs it.
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "ui/base/aplicacao.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// Best of a few runs, in milliseconds.
double melhor_de(int vezes, const std::function<void()>& passo) {
    // It starts far above any real time, so the first run always becomes the best; the result is
    // the smallest time, in milliseconds.
    double melhor = 1e300;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        passo();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// The ratio is measured time over baseline time; for example, 30 ms against 10 ms prints 2 decimal
// places as 3.00.
void relatar(const char* nome, double medido, const char* base, double referencia) {
    qInfo("%s: %.1f ms; %s: %.1f ms; ratio %.2f", nome, medido, base, referencia,
          medido / referencia);
}

std::string pagina_de(std::size_t bytes) {
    const std::string linha = "<p class=\"texto\">Quilmaro &amp; barras de rolagem</p>\r\n";
    std::string pagina =
        "<html><head><style type=\"text/css\">\r\np { color: #333333; }\r\n"
        "</style></head><body>\r\n";
    while (pagina.size() < bytes) pagina += linha;
    return pagina + "</body></html>\r\n";
}

// Waits up to 120 s for a single `loadFinished` from `web` and returns false on timeout.
bool esperar_carga(QWebEngineView& web) {
    QSignalSpy carregou(&web, &QWebEngineView::loadFinished);
    return carregou.wait(120000);
}

}  // namespace

class TMedidas : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Configuration and data both point into `config_`, so the run does not touch the user's
        // own settings.
        qputenv("XDG_CONFIG_HOME", config_.caminho().string().c_str());
        qputenv("XDG_DATA_HOME", config_.caminho().string().c_str());
        // The engine's first start in the process is paid here, by neither side.
        TPrevia aquecer;
        aquecer.navegar(QString::fromStdString(pasta_ / "nada.html"));
        esperar_carga(aquecer);
    }
    void partida_ate_a_pagina_padrao();
    void gerar_estilos_com_a_janela_1mb();
    void carregar_10mb_no_editor();
    void editor_contra_texto_simples_data();
    void editor_contra_texto_simples();

  private:
    // As members, both folders exist before `initTestCase` runs and last until the test object is
    // destroyed in `main`.
    teste::TPastaTemporaria pasta_, config_;
};

// The baseline is a bare preview loading `_blank.html`; the measured side is the whole program,
// from creation until its preview reports the load. Each side keeps the best of 3 runs.
void TMedidas::partida_ate_a_pagina_padrao() {
    const QString padrao = Tform_principal::pasta_programa() + "_blank.html";
    const double base = melhor_de(3, [&] {
        TPrevia web;
        web.show();
        web.navegar(padrao);
        QVERIFY(esperar_carga(web));
    });
    const double janela = melhor_de(3, [&] {
        auto programa = criar_programa();
        Tform_principal& j = *programa;
        // The spy is attached before `show()`, so a load started by showing the window is still
        // caught.
        QSignalSpy carregou(&j.previa(), &QWebEngineView::loadFinished);
        j.show();
        QVERIFY(carregou.wait(120000));
    });
    relatar("window created and shown until the default page is loaded", janela,
            "bare preview loading the same page", base);
}

void TMedidas::gerar_estilos_com_a_janela_1mb() {
    const std::string caminho = pasta_ / "1mb.html";
    teste::gravar(caminho, pagina_de(1 << 20));
    auto programa = criar_programa();
    Tform_principal& j = *programa;
    j.show();
    const TCoresBarra cores{"#FF0000", "#FFFFFF", "#C0C0C0", "#000000",
                            "#808080", "#000000", "#0000FF"};
    // The same 1 MB page is styled with the same colours on both sides, without a display and then
    // with the window's display, and each side keeps the best of 5 runs.
    const double base = melhor_de(5, [&] { gerar_estilos(caminho, cores); });
    const double janela = melhor_de(5, [&] { gerar_estilos(caminho, cores, j.exibicao()); });
    // Checks the editor's second-to-last block after the runs with the window as display.
    QCOMPARE(j.editor().document()->lastBlock().previous().text(), QString("</html>"));
    relatar("gerar_estilos on 1 MB with the window as display", janela,
            "gerar_estilos on 1 MB without display", base);
}

void TMedidas::carregar_10mb_no_editor() {
    const std::string caminho = pasta_ / "10mb.html";
    teste::gravar(caminho, pagina_de(10 << 20));
    const QString nome = QString::fromStdString(caminho);
    const double base = melhor_de(3, [&] {
        QFile arquivo(nome);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // `pagina_de` appends lines until the size reaches the target and then adds closing tags,
        // so the file is strictly larger than 10 << 20 bytes.
        QVERIFY(arquivo.readAll().size() > (10 << 20));
    });
    TEditorCodigo editor;
    editor.resize(600, 400);
    editor.show();
    const double carga = melhor_de(3, [&] { editor.carregar_arquivo(nome); });
    relatar("loading 10 MB into the source editor", carga, "reading the same 10 MB file", base);
}

// Three rows; the 40 MB page is labelled as not highlighted, and for it the idle-time part below
// ends early.
void TMedidas::editor_contra_texto_simples_data() {
    QTest::addColumn<int>("megas");
    QTest::newRow("1 MB") << 1;
    QTest::newRow("10 MB") << 10;
    QTest::newRow("40 MB, not highlighted") << 40;
}

// What the editor adds (highlighting, gutter, active line) over a bare text widget showing the
// same text, both visible and both loading the page again as a colour change does.
void TMedidas::editor_contra_texto_simples() {
    QFETCH(int, megas);
    const std::string caminho = pasta_ / "simples.html";
    teste::gravar(caminho, pagina_de(std::size_t(megas) << 20));
    const QString nome = QString::fromStdString(caminho);
    QPlainTextEdit simples;
    simples.setLineWrapMode(QPlainTextEdit::NoWrap);
    simples.resize(600, 400);
    simples.show();
    const double base = melhor_de(3, [&] {
        QFile arquivo(nome);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        simples.setPlainText(QString::fromUtf8(arquivo.readAll()));
        // One event pass after each load lets layout and painting count on both sides alike.
        QCoreApplication::processEvents();
    });
    TEditorCodigo editor;
    editor.resize(600, 400);
    editor.show();
    const double carga = melhor_de(3, [&] {
        editor.carregar_arquivo(nome);
        QCoreApplication::processEvents();
    });
    relatar("reloading the page into the source editor, one event pass", carga,
            "a bare text widget taking the same text", base);
    // The whole page highlighted in idle time, against one pass in a single go (what every
    // reload used to cost), and the longest the event loop waited meanwhile.
    TRealceHtml& realce = *editor.formatacao_principal;
    // When the highlighter has turned itself off for this size, only the reload comparison above
    // is reported.
    if (realce.realce_desligado()) return;  // too large to highlight
    // A single full rehighlight, timed once, is the reference for the idle-time highlighting that
    // follows.
    const double de_uma_vez = melhor_de(1, [&] { realce.rehighlight(); });
    QElapsedTimer relogio;
    relogio.start();
    editor.carregar_arquivo(nome);
    const double carregado = relogio.nsecsElapsed() / 1e6;
    // `ultimo` starts at the moment the load ends, so the first gap is counted from there. The
    // zero-interval timer fires whenever the loop is free, and the largest gap between firings is
    // the longest time the loop was held.
    double ultimo = carregado, pior_espera = 0;
    QTimer vigia;
    vigia.setInterval(0);
    connect(&vigia, &QTimer::timeout, [&] {
        const double agora = relogio.nsecsElapsed() / 1e6;
        pior_espera = std::max(pior_espera, agora - ultimo);
        ultimo = agora;
    });
    vigia.start();
    while (!realce.realce_concluido()) QCoreApplication::processEvents();
    const double aos_poucos = relogio.nsecsElapsed() / 1e6 - carregado;
    relatar("highlighting the page in idle-time steps, in all", aos_poucos,
            "highlighting it in one go", de_uma_vez);
    relatar("longest event-loop wait while highlighting", pior_espera,
            "highlighting the page in one go", de_uma_vez);
    QFile arquivo(nome);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    const double utf8 = melhor_de(3, [&] { QVERIFY(!QString::fromUtf8(bytes).isEmpty()); });
    // Compares the editor's own conversion of the bytes with plain UTF-8 decoding of the same
    // `QByteArray`, each best of 3.
    const double conversao =
        melhor_de(3, [&] { QVERIFY(!ler_texto_editor(bytes).texto.isEmpty()); });
    relatar("the page's bytes to the editor's text", conversao, "plain UTF-8 decoding", utf8);
    // Extra split, only when this variable is set: the highlighter is detached from the editor's
    // document before `setPlainText`, and it stays detached for the rest of this function.
    if (qEnvironmentVariableIsSet("QLMR_MEDIR_PARTES")) {
        const QString texto = ler_texto_editor(bytes).texto;
        const double sem_realce = melhor_de(3, [&] {
            editor.formatacao_principal->setDocument(nullptr);
            editor.setPlainText(texto);
        });
        const double nu = melhor_de(3, [&] { simples.setPlainText(texto); });
        relatar("setPlainText into the editor, highlighter detached", sem_realce,
                "setPlainText into a bare widget", nu);
    }
}

int main(int argc, char** argv) {
    // If the environment cannot be prepared, the program exits with 1 before any application
    // object exists.
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TMedidas medidas;
    return QTest::qExec(&medidas, argc, argv);
}

#include "medida_janela.moc"
