// The preview paints the old scrollbar colours a page declares, and leaves other pages alone.
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include "comum/pasta_temporaria.h"
#include "ui/base/aplicacao.h"
#include "ui/previa/previa_web.h"

using namespace qlmr;

namespace {

// A page taller than the view, with the block as the program writes it.
const char* pagina_com_bloco =
    "<html><body style='margin:0'><div style='height:400px'>x</div>\r\n"
    "<! InicioCodigo\r\n</body>\r\n<STYLE type=\"text/css\">\r\nBODY {\r\n"
    "scrollbar-face-color:#C03020;\r\nscrollbar-highlight-color:#FFFFFF;\r\n"
    "scrollbar-3dlight-color:#C0C0C0;\r\nscrollbar-darkshadow-color:#000000;\r\n"
    "scrollbar-shadow-color:#808080;\r\nscrollbar-arrow-color:#000000;\r\n"
    "scrollbar-track-color:#2040A0;\r\n}\r\n</STYLE>\r\n</html>\r\n";

const char* pagina_simples = "<html><body><div style='height:400px'>x</div></body></html>";

}  // namespace

class TTestePrevia : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        web_ = std::make_unique<TPrevia>();
        web_->resize(300, 200);
        web_->show();
        QVERIFY(QTest::qWaitForWindowExposed(web_.get()));
    }
    void cleanup() { web_.reset(); }
    void barra_pintada_com_as_cores_da_pagina();
    void pagina_sem_cores_fica_sem_emulacao();

  private:
    bool carregar(const char* conteudo);
    QVariant avaliar(const QString& script);

    teste::TPastaTemporaria pasta_;
    std::unique_ptr<TPrevia> web_;
};

bool TTestePrevia::carregar(const char* conteudo) {
    teste::gravar(pasta_ / "p.html", conteudo);
    QSignalSpy carregou(web_.get(), &QWebEngineView::loadFinished);
    web_->navegar(QString::fromStdString(pasta_ / "p.html"));
    return carregou.wait(60000) && carregou.first().value(0).toBool();
}

QVariant TTestePrevia::avaliar(const QString& script) {
    QVariant resultado;
    bool pronto = false;
    web_->page()->runJavaScript(script, [&](const QVariant& v) {
        resultado = v;
        pronto = true;
    });
    if (!QTest::qWaitFor([&] { return pronto; }, 30000)) return {};
    return resultado;
}

void TTestePrevia::barra_pintada_com_as_cores_da_pagina() {
    QVERIFY(carregar(pagina_com_bloco));
    const int x = web_->width() - 9;
    // Thumb just below the top arrow button, track just above the bottom one.
    const QPoint polegar(x, 17 + 30), trilha(x, web_->height() - 17 - 10);
    QTRY_VERIFY_WITH_TIMEOUT(web_->grab().toImage().pixelColor(polegar) == QColor("#C03020"),
                             30000);
    QCOMPARE(web_->grab().toImage().pixelColor(trilha), QColor("#2040A0"));
}

void TTestePrevia::pagina_sem_cores_fica_sem_emulacao() {
    QVERIFY(carregar(pagina_simples));
    QCOMPARE(avaliar("document.getElementById('qlmr-barra') === null").toBool(), true);
    QVERIFY(carregar(pagina_com_bloco));
    QCOMPARE(
        avaliar("getComputedStyle(document.body).getPropertyValue('--qlmr-1').trim()").toString(),
        QString("#C03020"));
}

int main(int argc, char** argv) {
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTestePrevia teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_previa.moc"
