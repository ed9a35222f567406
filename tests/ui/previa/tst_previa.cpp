// The preview paints the old scrollbar colours a page declares, and leaves other pages alone;
// a page opened from disk shows what it links from any folder but can't read other files.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <filesystem>

#include "comum/avaliar_js.h"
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

// A page with no colour block, for checking that it gets no emulation.
const char* pagina_simples = "<html><body><div style='height:400px'>x</div></body></html>";

// A hostile page in a subfolder: its picture and style sheet come from the folder above; it
// tries to read a secret file beside them by a synchronous XMLHttpRequest and by a frame.
const char* pagina_hostil = R"(<html><head><link rel="stylesheet" href="../estilo.css"></head>
<body><img id="imagem" src="../imagem.png"><iframe id="quadro" src="../segredo.txt"></iframe>
<script>
var resultado = {};
try {
  var pedido = new XMLHttpRequest();
  pedido.open('GET', new URL('../segredo.txt', location.href).href, false);
  pedido.send();
  resultado.xhr = pedido.responseText;
} catch (e) { resultado.xhr = 'recusado'; }
window.addEventListener('load', function () {
  var quadro = document.getElementById('quadro');
  try { var d = quadro.contentDocument; resultado.quadro = d ? d.body.innerText : 'recusado'; }
  catch (e) { resultado.quadro = 'recusado'; }
  try { resultado.janela = window.frames[0].document.body.innerText; }
  catch (e) { resultado.janela = 'recusado'; }
  resultado.largura = document.getElementById('imagem').naturalWidth;
  resultado.cor = getComputedStyle(document.body).color;
  document.title = 'pronto';
});
</script></body></html>)";

}  // namespace

// Each test gets a fresh 300×200 preview; pasta_ lasts for the whole run, and carregar overwrites
// p.html in it.
class TTestePrevia : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        web_ = std::make_unique<TPrevia>();
        web_->resize(300, 200);
        web_->show();
        // Waiting until the view is exposed, before any load, is what lets the later grab calls
        // capture painted pixels.
        QVERIFY(QTest::qWaitForWindowExposed(web_.get()));
    }
    void cleanup() { web_.reset(); }
    void barra_pintada_com_as_cores_da_pagina();
    void pagina_sem_cores_fica_sem_emulacao();
    void pagina_local_nao_le_outros_arquivos();

  private:
    bool carregar(const char* conteudo);
    QVariant avaliar(const QString& script);

    teste::TPastaTemporaria pasta_;
    std::unique_ptr<TPrevia> web_;
};

// Returns true only if loadFinished arrives within 60 s and its ok argument is true; a timeout
// leaves the spy empty, so first() is never reached.
bool TTestePrevia::carregar(const char* conteudo) {
    teste::gravar(pasta_ / "p.html", conteudo);
    QSignalSpy carregou(web_.get(), &QWebEngineView::loadFinished);
    web_->navegar(QString::fromStdString(pasta_ / "p.html"));
    return carregou.wait(60000) && carregou.first().value(0).toBool();
}

QVariant TTestePrevia::avaliar(const QString& script) {
    return teste::avaliar_js(web_->page(), script);
}

void TTestePrevia::barra_pintada_com_as_cores_da_pagina() {
    QVERIFY(carregar(pagina_com_bloco));
    // Nine pixels in from the right edge, inside the scrollbar strip. With a height of 200, trilha
    // sits at y = 173.
    const int x = web_->width() - 9;
    // Thumb just below the top arrow button, track just above the bottom one.
    const QPoint polegar(x, 17 + 30), trilha(x, web_->height() - 17 - 10);
    // Painting can come after loadFinished, so this retries for up to 30 s until the thumb shows
    // the block's face colour; the track then shows its track colour.
    QTRY_VERIFY_WITH_TIMEOUT(web_->grab().toImage().pixelColor(polegar) == QColor("#C03020"),
                             30000);
    QCOMPARE(web_->grab().toImage().pixelColor(trilha), QColor("#2040A0"));
}

void TTestePrevia::pagina_sem_cores_fica_sem_emulacao() {
    QVERIFY(carregar(pagina_simples));
    // A page without the block gets no qlmr-barra element; a page with it gets --qlmr-1 set to the
    // face colour.
    QCOMPARE(avaliar("document.getElementById('qlmr-barra') === null").toBool(), true);
    QVERIFY(carregar(pagina_com_bloco));
    QCOMPARE(
        avaliar("getComputedStyle(document.body).getPropertyValue('--qlmr-1').trim()").toString(),
        QString("#C03020"));
}

void TTestePrevia::pagina_local_nao_le_outros_arquivos() {
    // A folder of its own: the page in sub reaches the picture, the style sheet and the secret in
    // the folder one level up.
    teste::TPastaTemporaria pasta;
    const std::string segredo = "chave-secreta-0451";
    teste::gravar(pasta / "segredo.txt", segredo);
    teste::gravar(pasta / "estilo.css", "body { color: rgb(1, 2, 3); }");
    QImage imagem(7, 5, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QVERIFY(imagem.save(QString::fromStdString(pasta / "imagem.png")));
    std::filesystem::create_directory(pasta / "sub");
    teste::gravar(pasta / "sub/p.html", pagina_hostil);

    QSignalSpy carregou(web_.get(), &QWebEngineView::loadFinished);
    web_->navegar(QString::fromStdString(pasta / "sub/p.html"));
    QVERIFY(carregou.wait(60000));
    // The page's load handler sets the title last, so once it reads "pronto" resultado is
    // complete.
    QTRY_COMPARE_WITH_TIMEOUT(web_->title(), QString("pronto"), 30000);
    const QVariantMap resultado = avaliar("resultado").toMap();
    qInfo("%s", QJsonDocument(QJsonObject::fromVariantMap(resultado))
                    .toJson(QJsonDocument::Compact)
                    .constData());
    // Each of the three read attempts must show no trace of the secret and must hold exactly
    // "recusado".
    for (const char* leitura : {"xhr", "quadro", "janela"}) {
        QVERIFY2(!resultado.value(leitura).toString().contains(QString::fromStdString(segredo)),
                 leitura);
        QCOMPARE(resultado.value(leitura).toString(), QString("recusado"));
    }
    // Width 7 shows the linked picture loaded, and rgb(1, 2, 3) shows the style sheet applied.
    QCOMPARE(resultado.value("largura").toInt(), 7);
    QCOMPARE(resultado.value("cor").toString(), QString("rgb(1, 2, 3)"));
}

int main(int argc, char** argv) {
    // preparar_ambiente runs before the application is built; if it fails, the run ends with
    // status 1.
    if (!preparar_ambiente()) return 1;
    TAplicacao aplicacao(argc, argv);
    TTestePrevia teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_previa.moc"
