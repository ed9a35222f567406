#include "ui/previa/previa_web.h"

#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "ui/previa/emulacao_barra.h"
#include "ui/previa/isolamento_arquivos.h"

namespace qlmr {

namespace {

// Every navigation of the main frame is told to the window before it goes ahead; none is
// stopped.
class TPaginaPrevia : public QWebEnginePage {
  public:
    TPaginaPrevia(TPrevia& previa) : QWebEnginePage(&previa), previa_(previa) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool quadro_principal) override {
        if (quadro_principal) emit previa_.antes_navegar(endereco_navegacao(url));
        return true;
    }

  private:
    TPrevia& previa_;
};

}  // namespace

QString endereco_navegacao(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

TPrevia::TPrevia(QWidget* pai) : QWebEngineView(pai) {
    setObjectName("Web");
    auto* pagina = new TPaginaPrevia(*this);
    pagina->scripts().insert(criar_script_rolagem());
    pagina->scripts().insert(criar_script_emulacao());
    // Needed on: without it local pages lose their pictures and styles from other folders.
    // The script reads of other files it would allow are stopped by the interceptor.
    pagina->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    pagina->setUrlRequestInterceptor(new TIsolamentoArquivos(pagina));
    setPage(pagina);
}

void TPrevia::navegar(const QString& caminho) { load(QUrl::fromLocalFile(caminho)); }

}  // namespace qlmr
