/*
 * Splits paths at their last "/". "a/b" gives folder "a" and name "b", "/x" gives folder "/", and
 * a bare "b" gives folder ".".
 */
#include "platform/nomes_caminho.h"

namespace qlmr {

std::string pasta_do_arquivo(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string incluir_barra(const std::string& pasta) {
    return pasta.ends_with('/') ? pasta : pasta + '/';
}

std::string nome_arquivo(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace qlmr
