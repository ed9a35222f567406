/*
 * Applies per-request rules to file: addresses: an XMLHttpRequest is blocked, a frame is
 * redirected to a fresh .localhost host, and any other resource passes untouched. The set of
 * pending hosts ties each redirect to the one request that comes back with it.
 */
#include "ui/previa/isolamento_arquivos.h"

#include <QRandomGenerator>
#include <QUrl>

namespace qlmr {

namespace {

bool eh_quadro(QWebEngineUrlRequestInfo::ResourceType tipo) {
    return tipo == QWebEngineUrlRequestInfo::ResourceTypeSubFrame ||
           tipo == QWebEngineUrlRequestInfo::ResourceTypeObject;
}

}  // namespace

QString TIsolamentoArquivos::novo_host() {
    // Unguessable, so no page can name another frame's origin in advance.
    const quint64 acaso = QRandomGenerator::system()->generate64();
    // E.g. a draw of 0x1F with the counter at 1 gives "q000000000000001f-1.localhost"; the counter
    // keeps two names apart even if a draw repeats.
    return QStringLiteral("q%1-%2.localhost").arg(acaso, 16, 16, QChar(u'0')).arg(++contador_);
}

void TIsolamentoArquivos::interceptRequest(QWebEngineUrlRequestInfo& pedido) {
    const QUrl endereco = pedido.requestUrl();
    if (endereco.scheme().compare(u"file", Qt::CaseInsensitive) != 0) return;
    const auto tipo = pedido.resourceType();
    if (tipo == QWebEngineUrlRequestInfo::ResourceTypeXhr) {
        pedido.block(true);
        return;
    }
    if (!eh_quadro(tipo)) return;
    // The redirected request returns through here, and only a still-pending host passes, once.
    if (hosts_pendentes_.remove(endereco.host())) return;
    QUrl isolado = endereco;
    const QString host = novo_host();
    isolado.setHost(host);
    hosts_pendentes_.insert(host);
    pedido.redirect(isolado);
}

}  // namespace qlmr
