/*
 * Decides whether a page must be written in place because replacing it by a rename would change
 * it. troca_muda_identidade stops at the first reason it finds: it tests the facts already in
 * dados before it asks the system about folder access and extended attributes.
 */
#include "platform/identidade_arquivo.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/nomes_caminho.h"

namespace qlmr {

namespace {

// ACLs are the attributes "system.posix_acl_access" (and "_default" on folders).
bool tem_atributos_estendidos(const std::string& alvo) {
    // The list is read in two calls, first its size and then the names. Four rounds allow for it
    // changing between the calls.
    for (int tentativa = 0; tentativa < 4; ++tentativa) {
        const ssize_t tamanho = ::listxattr(alvo.c_str(), nullptr, 0);
        if (tamanho <= 0) return false;  // none, or a file system without them
        std::vector<char> nomes(static_cast<std::size_t>(tamanho));
        const ssize_t lidos = ::listxattr(alvo.c_str(), nomes.data(), nomes.size());
        if (lidos < 0 && errno == ERANGE) continue;  // the list grew meanwhile
        if (lidos <= 0) return false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(lidos);) {
            const std::string_view nome(nomes.data() + i);
            // The names are separated by NUL bytes. Any name other than the SELinux label is
            // enough to answer yes.
            if (nome != "security.selinux") return true;
            i += nome.size() + 1;
        }
        return false;
    }
    return true;  // a list that keeps changing: take the careful way
}

bool dono_restauravel(const struct stat& dados) {
    return ::geteuid() == 0 || dados.st_uid == ::geteuid();
}

}  // namespace

bool grupo_restauravel(gid_t grupo) {
    if (::geteuid() == 0 || grupo == ::getegid()) return true;
    const int quantos = ::getgroups(0, nullptr);
    if (quantos <= 0) return false;
    std::vector<gid_t> grupos(static_cast<std::size_t>(quantos));
    // If this call fails and returns a negative count, the loop runs no times and the answer is
    // no.
    const int lidos = ::getgroups(quantos, grupos.data());
    for (int i = 0; i < lidos; ++i)
        if (grupos[static_cast<std::size_t>(i)] == grupo) return true;
    return false;
}

bool troca_muda_identidade(const std::string& alvo, const struct stat& dados) {
    return dados.st_nlink > 1 || !dono_restauravel(dados) || !grupo_restauravel(dados.st_gid) ||
           ::faccessat(AT_FDCWD, pasta_do_arquivo(alvo).c_str(), W_OK | X_OK, AT_EACCESS) != 0 ||
           tem_atributos_estendidos(alvo);
}

}  // namespace qlmr
