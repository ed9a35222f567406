// The preview with the modern block: the engine paints the block's own rules (no emulation on
// top), the page keeps its standards mode, and every page shows a vertical scrollbar.
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <cstdlib>

#include "comum/avaliar_js.h"
#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "ui/base/aplicacao.h"
#include "ui/previa/previa_web.h"

using namespace qlmr;

namespace {

const TCoresBarra cores_teste{"#C03020", "#FFFFFF", "#C0C0C0", "#000000",
                              "#808080", "#000000", "#2040A0"};

// Taller than the view, so the thumb fills about half of the track.
const char* pagina_alta =
    "<!DOCTYPE html>\n<html>\n<head>\n<title>alta</title>\n</head>\n"
    "<body style='margin:0'><div style='height:400px'>x</div></body>\n</html>\n";

const char* pagina_curta =
    "<!DOCTYPE html>\n<html><head></head><body style='margin:0'>curta</body></html>\n";

bool perto(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

}  // namespace

class TTestePreviaModerna : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        web_ = std::make_unique<TPrevia>();
        web_->resize(300, 200);
        web_->show();
        QVERIFY(QTest::qWaitForWindowExposed(web_.get()));
    }
    void cleanup() { web_.reset(); }
    void pagina_moderna_pintada_pelo_motor_em_modo_padrao();
    void pagina_curta_mostra_a_barra_vertical();
    void pagina_curta_moderna_mostra_a_trilha();

  private:
    bool carregar(const std::string& nome);
    QVariant avaliar(const QString& script);
    QImage tela() { return web_->grab().toImage(); }

    teste::TPastaTemporaria pasta_;
    std::unique_ptr<TPrevia> web_;
};

bool TTestePreviaModerna::carregar(const std::string& nome) {
    QSignalSpy carregou(web_.get(), &QWebEngineView::loadFinished);
    web_->navegar(QString::fromStdString(pasta_ / nome));
    return carregou.wait(60000) && carregou.first().value(0).toBool();
}

QVariant TTestePreviaModerna::avaliar(const QString& script) {
    return teste::avaliar_js(web_->page(), script);
}

void TTestePreviaModerna::pagina_moderna_pintada_pelo_motor_em_modo_padrao() {
    teste::gravar(pasta_ / "alta.html", pagina_alta);
    QVERIFY(gerar_estilos(pasta_ / "alta.html", cores_teste, nullptr, TFormato::moderno));
    QVERIFY(carregar("alta.html"));
    const int x = web_->width() - 9;
    // Thumb just below the top arrow button, track just above the bottom one.
    const QPoint polegar(x, 17 + 30), trilha(x, web_->height() - 17 - 10);
    QTRY_VERIFY_WITH_TIMEOUT(perto(tela().pixelColor(polegar), QColor("#C03020")), 30000);
    QVERIFY(perto(tela().pixelColor(trilha), QColor("#2040A0")));
    QCOMPARE(avaliar("document.compatMode").toString(), QString("CSS1Compat"));
    // The block's classic declarations don't bring the emulation on top of it.
    QCOMPARE(avaliar("document.getElementById('qlmr-barra') === null").toBool(), true);
}

void TTestePreviaModerna::pagina_curta_mostra_a_barra_vertical() {
    teste::gravar(pasta_ / "curta.html", pagina_curta);
    QVERIFY(carregar("curta.html"));
    QTRY_VERIFY_WITH_TIMEOUT(
        avaliar("window.innerWidth - document.documentElement.clientWidth").toInt() > 0, 30000);
    QCOMPARE(avaliar("document.documentElement.scrollHeight > window.innerHeight").toBool(), false);
    // Shown in the preview only: the page on disk is as it was.
    QCOMPARE(teste::ler(pasta_ / "curta.html"), std::string(pagina_curta));
}

void TTestePreviaModerna::pagina_curta_moderna_mostra_a_trilha() {
    teste::gravar(pasta_ / "curta_moderna.html", pagina_curta);
    QVERIFY(gerar_estilos(pasta_ / "curta_moderna.html", cores_teste, nullptr, TFormato::moderno));
    QVERIFY(carregar("curta_moderna.html"));
    const QPoint meio(web_->width() - 9, web_->height() / 2);
    QTRY_VERIFY_WITH_TIMEOUT(perto(tela().pixelColor(meio), QColor("#2040A0")), 30000);
}

int main(int argc, char** argv) {
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTestePreviaModerna teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_previa_moderna.moc"
