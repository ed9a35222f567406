// css: the snippet that draws the chosen colours in today's browsers.
#include <ostream>

#include "cli/codigos_linha.h"
#include "cli/comandos.h"
#include "cli/erro_uso.h"
#include "engine/css_barra.h"

namespace qlmr::cli {

int comando_css(const std::string& arquivo_estilo, const std::vector<std::string>& codigos,
                TSaidas saidas) {
    const TCoresBarra cores = codigos_da_linha(arquivo_estilo, codigos);
    avisar_codigos_invalidos(cores, saidas.erros);
    saidas.saida << css_moderno(cores);
    return saida_ok;
}

}  // namespace qlmr::cli
