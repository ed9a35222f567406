#pragma once
// Runs a script in a page and waits for its value, for the tests that read what the preview
// shows.
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

namespace qlmr::teste {

// The script's value, or an invalid QVariant when it gave none within 30 s.
inline QVariant avaliar_js(QWebEnginePage* pagina, const QString& script) {
    QVariant resultado;
    bool pronto = false;
    pagina->runJavaScript(script, [&](const QVariant& valor) {
        resultado = valor;
        pronto = true;
    });
    if (!QTest::qWaitFor([&] { return pronto; }, 30000)) return {};
    return resultado;
}

}  // namespace qlmr::teste
