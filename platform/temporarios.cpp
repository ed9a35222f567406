/*
 * Names, recognises and removes the hidden temporary files written beside pages. modelo_temporario
 * builds the name from this process's id. remover_temporarios_mortos reads the id back through
 * pid_do_temporario and removes only regular files whose process is gone. The once-only form keeps
 * a per-process set of folders already swept.
 */
#include "platform/temporarios.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "platform/nomes_caminho.h"
#include "platform/processos.h"

namespace qlmr {

namespace {

constexpr std::string_view prefixo = ".qlmr-";
constexpr std::size_t tamanho_sufixo = 6;  // mkostemp's XXXXXX

// The writer's id of a name made from modelo_temporario, or nothing for any other name.
std::optional<pid_t> pid_do_temporario(std::string_view nome) {
    if (!nome.starts_with(prefixo)) return std::nullopt;
    nome.remove_prefix(prefixo.size());
    const auto traco = nome.find('-');
    // At most nine digits, so the decimal value built below can't overflow a long. For example,
    // ".qlmr-1234-a1B2c3" gives 1234.
    if (traco == 0 || traco == std::string_view::npos || traco > 9) return std::nullopt;
    const std::string_view numero = nome.substr(0, traco), sufixo = nome.substr(traco + 1);
    if (sufixo.size() != tamanho_sufixo) return std::nullopt;
    long pid = 0;
    for (char c : numero) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    for (char c : sufixo)
        if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool arquivo_comum(int pasta, const char* nome) {
    struct stat dados {};
    return ::fstatat(pasta, nome, &dados, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(dados.st_mode);
}

}  // namespace

std::string modelo_temporario(const std::string& pasta) {
    return incluir_barra(pasta) + std::string(prefixo) + std::to_string(::getpid()) + "-XXXXXX";
}

int remover_temporarios_mortos(const std::string& pasta) {
    DIR* listagem = ::opendir(pasta.c_str());
    if (listagem == nullptr) return 0;
    int removidos = 0;
    while (const dirent* entrada = ::readdir(listagem)) {
        const auto pid = pid_do_temporario(entrada->d_name);
        // Only regular files are removed, checked without following links, so a link or folder
        // with a matching name stays.
        if (!pid || pid_vivo(*pid) || !arquivo_comum(::dirfd(listagem), entrada->d_name)) continue;
        if (::unlinkat(::dirfd(listagem), entrada->d_name, 0) == 0) ++removidos;
    }
    ::closedir(listagem);
    return removidos;
}

void remover_temporarios_mortos_uma_vez(const std::string& pasta) {
    static std::mutex guarda;
    static std::set<std::string> feitas;
    static pid_t dono = 0;
    {
        std::lock_guard trava(guarda);
        // A forked child is another writer, with folders of its own to look at.
        if (dono != ::getpid()) {
            feitas.clear();
            dono = ::getpid();
        }
        // The folder is marked before the sweep, and the sweep runs outside the lock. A second
        // caller for the same folder returns at once, and callers for other folders don't wait.
        if (!feitas.insert(pasta).second) return;
    }
    remover_temporarios_mortos(pasta);
}

}  // namespace qlmr
