#include "ui/previa/emulacao_barra.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>

#include "engine/bloco_moderno.h"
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

// The text of the modern block's start marker as the DOM holds it: a comment's data.
QString texto_marca_moderna() {
    QString marca = QString::fromLatin1(marca_inicio_moderno.data(),
                                        static_cast<qsizetype>(marca_inicio_moderno.size()));
    marca.remove(QStringLiteral("<!--")).remove(QStringLiteral("-->"));
    return marca.trimmed();
}

// The engine keeps no trace of properties it doesn't know in its style objects, so the page's
// own style text (style elements and style attributes) is read. The last declaration wins, as
// in a cascade; one the engine can't take as a colour is passed over. A page carrying the
// modern block is left alone: the engine paints that block's own rules, and the classic
// declarations in it would otherwise bring the emulation on top. Toggling overflow (inline and
// important, to outrank the preview's always-there scrollbar) makes the engine build the
// viewport's scrollbars again with the new rules.
const char* script_modelo = R"JS((function () {
  if (document.getElementById('qlmr-barra')) return;
  var comentarios = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT);
  while (comentarios.nextNode())
    if (comentarios.currentNode.data.trim() === MARCA) return;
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
  var raiz = document.documentElement.style;
  var antes = raiz.getPropertyValue('overflow'), prioridade = raiz.getPropertyPriority('overflow');
  raiz.setProperty('overflow', 'hidden', 'important');
  void document.documentElement.offsetHeight;
  if (antes) raiz.setProperty('overflow', antes, prioridade);
  else raiz.removeProperty('overflow');
})();)JS";

// A vertical scrollbar on every page, also one too short to scroll, so the colours can be
// judged; the page on disk is not touched.
const char* script_rolagem = R"JS((function () {
  if (document.getElementById('qlmr-rolagem')) return;
  var estilo = document.createElement('style');
  estilo.id = 'qlmr-rolagem';
  estilo.textContent = 'html { overflow-y: scroll !important; }';
  (document.head || document.documentElement).appendChild(estilo);
})();)JS";

}  // namespace

QString script_emulacao_barra() {
    return QString::fromUtf8(script_modelo)
        .replace(QStringLiteral("MARCA"), literal_js(texto_marca_moderna()))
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

QWebEngineScript criar_script_rolagem() {
    QWebEngineScript script;
    script.setName(QStringLiteral("qlmr-rolagem"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromUtf8(script_rolagem));
    return script;
}

}  // namespace qlmr
