// The snippet of "Copiar CSS Moderno", put into a plain page, paints the scrollbar in the
// chosen colours in a current browser engine.
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include "engine/css_barra.h"

using namespace qlmr;

namespace {

constexpr int lado = 200;
constexpr int barra = 17;

QString pagina(const std::string& css) {
    return QStringLiteral(
               "<html><head><style>%1</style></head>"
               "<body style=\"margin:0;background:#FFFFFF\"><div style=\"height:%2px\"></div>"
               "</body></html>")
        .arg(QString::fromStdString(css))
        .arg(lado * 2);
}

bool perto(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

}  // namespace

class tst_css_moderno : public QObject {
    Q_OBJECT

  private slots:
    void polegar_e_trilha_nas_cores_escolhidas() {
        const TCoresBarra cores{"#FF0000", "#FFFF00", "#00FFFF", "#000080",
                                "#808000", "#00FF00", "#0000FF"};
        QWebEngineView vista;
        vista.resize(lado, lado);
        QSignalSpy carregada(&vista, &QWebEngineView::loadFinished);
        vista.setHtml(pagina(css_moderno(cores)));
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QTRY_COMPARE_WITH_TIMEOUT(carregada.size(), 1, 30000);
        QVERIFY(carregada.at(0).at(0).toBool());

        // With the page twice the view's height the thumb fills the upper half of the track.
        const int x = lado - barra / 2 - 1;
        const QPoint polegar(x, barra + lado / 5);
        const QPoint trilha(x, lado - barra - lado / 8);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage tela = vista.grab().toImage();
                return perto(tela.pixelColor(polegar), QColor("#FF0000")) &&
                       perto(tela.pixelColor(trilha), QColor("#0000FF"));
            }(),
            30000);
        const QImage tela = vista.grab().toImage();
        // The page itself is not painted over.
        QVERIFY(perto(tela.pixelColor(lado / 2, lado / 2), Qt::white));
    }
};

QTEST_MAIN(tst_css_moderno)
#include "tst_css_moderno.moc"
