#include "ui/previa/emulacao_barra.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>

#include "engine/css_barra.h"

namespace qlmr {

namespace {

// The rules with each colour a variable the script sets; a part the page leaves out keeps
// its classic default.
QString regras_com_variaveis() {
    std::array<std::string, total_slots> valores;
    for (int i = 0; i < total_slots; ++i)
        valores[i] = "var(--qlmr-" + std::to_string(i + 1) + ", " + cores_padrao_classicas[i] + ")";
    return QString::fromStdString(regras_webkit_barra(valores));
}

QString literal_js(const QString& texto) {
    const QByteArray json = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The engine keeps no trace of properties it doesn't know in its style objects, so the page's
// own style text (style elements and style attributes) is read. The last declaration wins, as
// in a cascade; one the engine can't take as a colour is passed over. Toggling overflow makes
// the engine build the viewport's scrollbars again with the new rules.
const char* script_modelo = R"JS((function () {
  if (document.getElementById('qlmr-barra')) return;
  var partes = ['face', 'highlight', '3dlight', 'darkshadow', 'shadow', 'arrow', 'track'];
  var texto = '';
  document.querySelectorAll('style').forEach(function (e) { texto += e.textContent + ';'; });
  document.querySelectorAll('[style]').forEach(function (e) {
    texto += e.getAttribute('style') + ';';
  });
  var variaveis = '';
  partes.forEach(function (parte, i) {
    var busca = new RegExp('scrollbar-' + parte + '-color\\s*:\\s*([^;{}]*)', 'gi');
    var achado, valor = '';
    while ((achado = busca.exec(texto)) !== null) {
      var v = achado[1].replace(/!\s*important/i, '').trim();
      if (v && CSS.supports('color', v)) valor = v;
    }
    if (valor) variaveis += '--qlmr-' + (i + 1) + ': ' + valor + ';';
  });
  if (!variaveis) return;
  var estilo = document.createElement('style');
  estilo.id = 'qlmr-barra';
  estilo.textContent = ':root, body {' + variaveis + '}\n' + REGRAS;
  (document.head || document.documentElement).appendChild(estilo);
  var raiz = document.documentElement, antes = raiz.style.overflow;
  raiz.style.overflow = 'hidden';
  void raiz.offsetHeight;
  raiz.style.overflow = antes;
})();)JS";

}  // namespace

QString script_emulacao_barra() {
    return QString::fromUtf8(script_modelo)
        .replace(QStringLiteral("REGRAS"), literal_js(regras_com_variaveis()));
}

QWebEngineScript criar_script_emulacao() {
    QWebEngineScript script;
    script.setName(QStringLiteral("qlmr-barra"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(script_emulacao_barra());
    return script;
}

}  // namespace qlmr
