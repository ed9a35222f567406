/*
 * Passes each page the style engine names, through caminho_qt, to the preview to navigate to or to
 * the source editor to reload.
 */
#include "ui/janela/exibicao_janela.h"

#include <QFile>

#include "ui/base/caminho_nativo.h"
#include "ui/editor/editor_codigo.h"
#include "ui/previa/previa_web.h"

namespace qlmr {

void TExibicaoJanela::navegar(const std::string& pagina) { web_.navegar(caminho_qt(pagina)); }

void TExibicaoJanela::recarregar_editor(const std::string& pagina) {
    editor_.carregar_arquivo(caminho_qt(pagina));
}

}  // namespace qlmr
