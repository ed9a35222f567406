// Measure, not a test of speed: the time from the seventh keystroke of a code to the page
// rewritten and the editor reloaded, against reading and replacing the same page file in the
// same run. Prints the ratios; only the results are checked.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "platform/arquivos.h"
#include "ui/base/dialogos.h"
#include "ui/programa.h"

using namespace qlmr;

namespace {

// An odd count makes the median a single sample: with 11 samples, index 11 / 2 = 5 of the sorted
// vector.
constexpr int repeticoes = 11;

// Sorts the samples in place and converts nanoseconds to milliseconds; the vector must not be
// empty.
double mediana_ms(std::vector<qint64>& tempos) {
    std::sort(tempos.begin(), tempos.end());
    return static_cast<double>(tempos[tempos.size() / 2]) / 1e6;
}

// Builds about 1 MB of CRLF text with UTF-8 accents: the line is appended until the size reaches
// 1,000,000 bytes, then the closing tags follow.
std::string pagina_de_um_mega() {
    std::string texto = "<html>\r\n<body>\r\n";
    const std::string linha =
        "<p>Quilmaro mede a pr\xC3\xA9via com uma p\xC3\xA1gina grande. "
        "<a href=\"#x\">liga\xC3\xA7\xC3\xA3o</a></p>\r\n";
    while (texto.size() < 1'000'000) texto += linha;
    return texto + "</body>\r\n</html>\r\n";
}

}  // namespace

// The folder and window are created in `initTestCase`, only after the environment points
// configuration and data into the folder; `cleanupTestCase` then destroys the window explicitly.
class MedidaDigitacao : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::TPastaTemporaria> pasta;
    std::unique_ptr<Tform_principal> janela;

    qint64 medir(const std::function<void()>& passo) {
        QElapsedTimer relogio;
        relogio.start();
        passo();
        return relogio.nsecsElapsed();
    }

    // The seventh keystroke of "#12345x", x alternating so that every one changes the colour.
    qint64 setima_tecla(int vez) {
        // Preview is off while the first six characters go in, so only the timed seventh keystroke
        // can trigger the rewrite and reload.
        QLineEdit* campo = janela->painel().campos_cor[0];
        janela->painel().previa_ativa = false;
        campo->setText(QStringLiteral("#12345"));
        janela->painel().previa_ativa = true;
        // The last digit alternates between 'A' and 'B' each round, so every keystroke yields a
        // colour different from the one already on the page.
        const char tecla = vez % 2 ? 'A' : 'B';
        const qint64 tempo = medir([&] { QTest::keyClick(campo, tecla); });
        const std::string esperado = std::string("scrollbar-face-color:#12345") + tecla + ";";
        // The page is read back from disk; if it lacks the new colour the result is -1, which the
        // caller turns into a failure showing the messages of any dialogs shown.
        if (teste::ler(janela->pagina_atual().toStdString()).find(esperado) == std::string::npos)
            return -1;
        return tempo;
    }

  private slots:
    void initTestCase() {
        pasta = std::make_unique<teste::TPastaTemporaria>();
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(*pasta / "config"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(*pasta / "dados"));
        qputenv("QLMR_SEM_DIALOGOS", "1");
        teste::gravar(*pasta / "grande.html", pagina_de_um_mega());
        janela = criar_programa();
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }
    void cleanupTestCase() { janela.reset(); }

    void setima_tecla_data() {
        QTest::addColumn<bool>("grande");
        QTest::newRow("default page") << false;
        QTest::newRow("1 MB page") << true;
    }
    void setima_tecla() {
        QFETCH(bool, grande);
        // Either the 1 MB page written in `initTestCase` or the window's default page, depending
        // on the data row.
        const QString pagina =
            grande ? QString::fromStdString(*pasta / "grande.html") : janela->pagina_padrao();
        janela->seletor().setText(pagina);
        janela->painel().previa_ativa = false;
        // Clearing happens with preview off, so it does not rewrite the page before the rounds
        // start.
        janela->painel().campos_cor[0]->clear();
        const std::string caminho = pagina.toStdString();

        std::vector<qint64> tecla, base, motor;
        for (int vez = 0; vez < repeticoes; ++vez) {
            const qint64 tempo = setima_tecla(vez);
            QVERIFY2(tempo >= 0, qPrintable(dialogos::mensagens_mostradas().join(" ")));
            tecla.push_back(tempo);
            // Each round takes three samples back to back: the keystroke, reading and replacing
            // the same file, and the engine run with the panel's current colours.
            base.push_back(medir([&] { substituir_arquivo(caminho, ler_arquivo(caminho)); }));
            motor.push_back(medir([&] { gerar_estilos(caminho, janela->painel().cores()); }));
        }
        const double ms_tecla = mediana_ms(tecla), ms_base = mediana_ms(base),
                     ms_motor = mediana_ms(motor);
        // Ratios divide the keystroke median by each baseline median; for example, 12 ms against 3
        // ms prints a ratio of 4.0.
        qInfo(
            "%s: %zu bytes; seventh keystroke %.2f ms; read + replace %.2f ms (ratio %.1f); "
            "engine alone, no display %.2f ms (ratio %.1f)",
            QTest::currentDataTag(), ler_arquivo(caminho).size(), ms_tecla, ms_base,
            ms_tecla / ms_base, ms_motor, ms_tecla / ms_motor);
    }
};

QTEST_MAIN(MedidaDigitacao)
#include "medida_digitacao.moc"
