/*
 * Wraps the POSIX calls that the page writers share: an owner that closes a descriptor, loops that
 * retry write, pread and pwrite after EINTR and short counts, flushing of a file and of a folder,
 * and creation of a folder chain. Every failure goes through falhar, which throws
 * std::system_error with the errno and the path it was given.
 */
#include "platform/descritores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qlmr {

void falhar(int erro, const std::string& caminho) {
    throw std::system_error(erro, std::system_category(), caminho);
}

TDescritor::~TDescritor() {
    if (fd_ >= 0) ::close(fd_);
}

int TDescritor::fechar() {
    int resultado = ::close(fd_);
    fd_ = -1;
    return resultado;
}

void gravar_tudo(int fd, std::string_view bytes, const std::string& caminho) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhar(errno, caminho);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string ler_desde_o_inicio(int fd, const std::string& caminho) {
    struct stat dados {};
    if (::fstat(fd, &dados) != 0) falhar(errno, caminho);
    // The buffer is one byte bigger than the size fstat reports, so a file that grew since is
    // still read to its end. For a 10-byte file: an 11-byte buffer, pread gives 10, then 0, and
    // the buffer is cut to 10.
    std::string bytes(static_cast<std::size_t>(dados.st_size > 0 ? dados.st_size : 0) + 1, '\0');
    std::size_t lidos = 0;
    for (;;) {
        ssize_t n =
            ::pread(fd, bytes.data() + lidos, bytes.size() - lidos, static_cast<off_t>(lidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhar(errno, caminho);
        if (n == 0) break;
        lidos += static_cast<std::size_t>(n);
        // A full buffer means more may follow, so it doubles and reading goes on at the same
        // offset.
        if (lidos == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(lidos);
    return bytes;
}

void reescrever_no_lugar(int fd, std::string_view bytes, const std::string& caminho) {
    for (std::size_t gravados = 0; gravados < bytes.size();) {
        ssize_t n = ::pwrite(fd, bytes.data() + gravados, bytes.size() - gravados,
                             static_cast<off_t>(gravados));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhar(errno, caminho);
        gravados += static_cast<std::size_t>(n);
    }
    // The size is cut only after the new bytes are in place, so a shorter content never leaves the
    // file empty or short in between.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) falhar(errno, caminho);
    if (::fdatasync(fd) != 0) falhar(errno, caminho);
}

void sincronizar_pasta(const std::string& pasta) {
    TDescritor descritor(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descritor.fd() < 0) falhar(errno, pasta);
    // EINVAL is passed over, since fsync gives it for a descriptor that can't be synchronized, as
    // on some file systems for a folder.
    if (::fsync(descritor.fd()) != 0 && errno != EINVAL) falhar(errno, pasta);
}

void criar_pastas(const std::string& pasta) {
    // The search starts at index 1 so a leading "/" is not made into an empty part. For "/a/b" the
    // parts are "/a" and then "/a/b", because substr with npos takes the whole path.
    for (std::size_t barra = pasta.find('/', 1);; barra = pasta.find('/', barra + 1)) {
        const std::string parte = pasta.substr(0, barra);
        if (::mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST) falhar(errno, parte);
        if (barra == std::string::npos) return;
    }
}

}  // namespace qlmr
