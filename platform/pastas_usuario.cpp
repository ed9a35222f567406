#include "platform/pastas_usuario.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/nomes_caminho.h"

namespace qlmr {

namespace {

std::string pasta_pessoal() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* conta = getpwuid(getuid()); conta != nullptr && conta->pw_dir != nullptr) {
        return conta->pw_dir;
    }
    return "/";
}

}  // namespace

// A relative or empty XDG variable is to be ignored, as the base directory rules say.
std::string pasta_base_xdg(const char* variavel, const char* padrao_sob_home) {
    if (const char* valor = std::getenv(variavel); valor != nullptr && valor[0] == '/') {
        return incluir_barra(valor);
    }
    return incluir_barra(pasta_pessoal()) + padrao_sob_home;
}

std::string pasta_estado_usuario() {
    return pasta_base_xdg("XDG_STATE_HOME", ".local/state/") + "QLMR/";
}

}  // namespace qlmr
