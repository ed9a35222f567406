/*
 * Chooses the folder for the program's own files: beside the executable when that folder is
 * writable and the program is not installed, otherwise the per-user data folder.
 */
#include "platform/pasta_arquivos.h"

#include <unistd.h>

#include "platform/armazem_config.h"

namespace qlmr {

std::string pasta_arquivos_programa(const std::string& pasta_executavel) {
    std::string pasta = incluir_barra(pasta_executavel);
    const bool instalado = arquivo_existe(pasta + "../share/quilmaro");
    if (!instalado && ::access(pasta.c_str(), W_OK) == 0) return pasta;
    return pasta_dados_usuario();
}

}  // namespace qlmr
