#pragma once
// The preview `Web`: a browser view that goes to local page paths, tells the window about every
// navigation a page starts, and paints the classic scrollbar colours a page declares.
#include <QString>
#include <QUrl>
#include <QWebEngineView>

namespace qlmr {

class TPrevia : public QWebEngineView {
    Q_OBJECT
  public:
    explicit TPrevia(QWidget* pai = nullptr);

    // Navigate to a plain file path.
    void navegar(const QString& caminho);

  signals:
    // A navigation of the main frame is about to start; the text is a local path for a file:
    // address, otherwise the address as written.
    void antes_navegar(const QString& endereco);
};

// The address text WebBeforeNavigate2 is given: a file: URL becomes its local path.
QString endereco_navegacao(const QUrl& url);

}  // namespace qlmr
