/*
 * Builds the English message texts for the file and index errors; each joins its arguments into
 * one fixed sentence, with no formatting or checks.
 */
#include "engine/erros.h"

namespace qlmr {

std::string texto_erro_abrir(const std::string& caminho, const std::string& motivo) {
    return "Cannot open file \"" + caminho + "\". " + motivo;
}

std::string texto_erro_criar(const std::string& caminho, const std::string& motivo) {
    return "Cannot create file \"" + caminho + "\". " + motivo;
}

std::string texto_erro_indice(long indice) {
    return "List index out of bounds (" + std::to_string(indice) + ")";
}

}  // namespace qlmr
