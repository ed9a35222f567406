#pragma once
// Keeps a page opened from disk from reading the user's other files by script, as the browsers
// web authors use do, while everything it shows still loads from any folder.
//
// The engine's file access stays on, so pictures, style sheets, scripts and fonts load from
// parent folders too; what it would also allow (every file: document the same origin) is taken
// back here, per request:
// - an XMLHttpRequest to a file: address fails;
// - a frame (iframe, frame, object, embed) of a file goes to the same file under a host name of
//   its own (a fresh name under .localhost, which the engine reads as the local disk): the frame
//   shows the file, but it is another origin, so the page can't read its document.
#include <QSet>
#include <QString>
#include <QWebEngineUrlRequestInterceptor>

namespace qlmr {

class TIsolamentoArquivos : public QWebEngineUrlRequestInterceptor {
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& pedido) override;

  private:
    QString novo_host();

    // Hosts handed out whose redirected request has not come back yet: only these pass as
    // they are, so a page can't pick a host another frame was given.
    QSet<QString> hosts_pendentes_;
    quint64 contador_ = 0;
};

}  // namespace qlmr
