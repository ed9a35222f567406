#include "platform/arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/descritores.h"
#include "platform/gravacao_no_lugar.h"
#include "platform/identidade_arquivo.h"
#include "platform/temporarios.h"

namespace qlmr {

namespace {

int abrir_para_leitura(const std::string& caminho, int extra) {
    int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | extra);
    if (fd < 0) falhar(errno, caminho);
    return fd;
}

// Reads until `destino` is full or the file ends; returns the bytes read.
std::size_t ler_ate(int fd, char* destino, std::size_t quantos, const std::string& caminho) {
    std::size_t lidos = 0;
    while (lidos < quantos) {
        ssize_t n = ::read(fd, destino + lidos, quantos - lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhar(errno, caminho);
        if (n == 0) break;
        lidos += static_cast<std::size_t>(n);
    }
    return lidos;
}

// The file a chain of symbolic links ends at, even when that file does not exist yet.
std::string destino_final(std::string caminho) {
    for (int saltos = 0; saltos < 40; ++saltos) {
        char alvo[PATH_MAX];
        ssize_t n = ::readlink(caminho.c_str(), alvo, sizeof alvo);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT) return caminho;
            falhar(errno, caminho);
        }
        std::string proximo(alvo, static_cast<std::size_t>(n));
        if (!proximo.starts_with('/')) proximo.insert(0, incluir_barra(pasta_do_arquivo(caminho)));
        caminho = std::move(proximo);
    }
    falhar(ELOOP, caminho);
}

mode_t mascara_criacao() {
    std::ifstream estado("/proc/self/status");
    std::string chave;
    while (estado >> chave) {
        if (chave == "Umask:") {
            unsigned valor = 0;
            estado >> std::oct >> valor;
            return static_cast<mode_t>(valor);
        }
    }
    mode_t atual = ::umask(022);
    ::umask(atual);
    return atual;
}

// Refuses what an in-place write would have refused: a read-only page stays untouched.
void recusar_sem_escrita(const std::string& alvo, const struct stat& dados) {
    if (S_ISDIR(dados.st_mode)) falhar(EISDIR, alvo);
    if ((dados.st_mode & 0222) == 0) falhar(EACCES, alvo);
    if (::faccessat(AT_FDCWD, alvo.c_str(), W_OK, AT_EACCESS) != 0) falhar(errno, alvo);
}

// Only called when the owner and group can be given back (see troca_muda_identidade). Root
// gives both back; anyone else only a group that differs (a setgid folder, another of the user's
// groups), so file systems without owners still take the write.
void copiar_dono_e_modo(int fd, const struct stat* original, const std::string& temporario) {
    struct stat novo {};
    if (original && ::fstat(fd, &novo) != 0) falhar(errno, temporario);
    const bool root = ::geteuid() == 0;
    // Owner first: a change of owner clears the set-id bits the mode then puts back.
    if (original && (root || novo.st_gid != original->st_gid) &&
        ::fchown(fd, root ? original->st_uid : uid_t(-1), original->st_gid) != 0)
        falhar(errno, temporario);
    mode_t modo = original ? (original->st_mode & 07777) : (0666 & ~mascara_criacao());
    if (::fchmod(fd, modo) != 0) falhar(errno, temporario);
}

// Everything on the temporary file; the caller removes it if this throws.
void preencher_temporario(TDescritor& temporario, const std::string& nome, std::string_view bytes,
                          const struct stat* original) {
    gravar_tudo(temporario.fd(), bytes, nome);
    copiar_dono_e_modo(temporario.fd(), original, nome);
    if (temporario.fechar() != 0) falhar(errno, nome);
}

// A journal outlives the working folder it was written from.
std::string absoluto(const std::string& caminho) {
    std::error_code erro;
    auto completo = std::filesystem::absolute(caminho, erro);
    if (erro) falhar(erro.value(), caminho);
    return completo.string();
}

template <class TBuffer>
TBuffer ler_inteiro(const std::string& caminho) {
    TDescritor arquivo(abrir_para_leitura(caminho, 0));
    struct stat dados {};
    if (::fstat(arquivo.fd(), &dados) != 0) falhar(errno, caminho);
    // The size is only a hint: files that grow, or report no size (/proc), are read to the end.
    TBuffer bytes;
    bytes.resize(static_cast<std::size_t>(dados.st_size > 0 ? dados.st_size : 0) + 1);
    std::size_t lidos = 0;
    for (;;) {
        lidos += ler_ate(arquivo.fd(), bytes.data() + lidos, bytes.size() - lidos, caminho);
        if (lidos < bytes.size()) break;
        bytes.resize(bytes.size() * 2);
    }
    bytes.resize(lidos);
    return bytes;
}

}  // namespace

std::string ler_arquivo(const std::string& caminho) { return ler_inteiro<std::string>(caminho); }

TBytesGrandes ler_arquivo_grande(const std::string& caminho) {
    return ler_inteiro<TBytesGrandes>(caminho);
}

std::string ler_inicio_arquivo(const std::string& caminho, std::size_t maximo) {
    TDescritor arquivo(abrir_para_leitura(caminho, O_NONBLOCK));
    std::string bytes(maximo, '\0');
    ssize_t n;
    do n = ::read(arquivo.fd(), bytes.data(), maximo);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno == EAGAIN) n = 0;
    if (n < 0) falhar(errno, caminho);
    bytes.resize(static_cast<std::size_t>(n));
    return bytes;
}

void substituir_arquivo(const std::string& caminho, std::string_view bytes) {
    const std::string alvo = destino_final(caminho);
    struct stat dados {};
    const bool existe = ::stat(alvo.c_str(), &dados) == 0;
    if (!existe && errno != ENOENT) falhar(errno, alvo);
    if (existe) recusar_sem_escrita(alvo, dados);
    if (existe && troca_muda_identidade(alvo, dados)) return gravar_no_lugar(absoluto(alvo), bytes);

    // A writer killed before the rename leaves this hidden file behind, never a torn page; the
    // next writer into the folder removes it.
    const std::string pasta = pasta_do_arquivo(alvo);
    remover_temporarios_mortos_uma_vez(pasta);
    std::string temporario = modelo_temporario(pasta);
    TDescritor arquivo(::mkostemp(temporario.data(), O_CLOEXEC));
    if (arquivo.fd() < 0) falhar(errno, alvo);
    try {
        preencher_temporario(arquivo, temporario, bytes, existe ? &dados : nullptr);
        if (::rename(temporario.c_str(), alvo.c_str()) != 0) falhar(errno, alvo);
    } catch (...) {
        ::unlink(temporario.c_str());
        throw;
    }
}

bool arquivo_existe(const std::string& caminho) {
    // A link whose target is gone is still an entry of its folder, as a folder listing shows it.
    struct stat dados {};
    return !caminho.empty() && ::lstat(caminho.c_str(), &dados) == 0;
}

int erro_leitura(const std::string& caminho) {
    // A terminal opened here must not become the controlling one.
    TDescritor arquivo(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (arquivo.fd() < 0) return errno;
    struct stat dados {};
    if (::fstat(arquivo.fd(), &dados) != 0) return errno;
    return S_ISDIR(dados.st_mode) ? EISDIR : 0;
}

bool arquivo_regular(const std::string& caminho) {
    struct stat dados {};
    return ::stat(caminho.c_str(), &dados) == 0 && S_ISREG(dados.st_mode);
}

bool somente_leitura(const std::string& caminho) {
    struct stat dados {};
    return ::stat(caminho.c_str(), &dados) != 0 || (dados.st_mode & 0222) == 0;
}

std::int64_t tamanho_arquivo(const std::string& caminho) {
    struct stat dados {};
    if (::stat(caminho.c_str(), &dados) != 0) return -1;
    return static_cast<std::int64_t>(dados.st_size);
}

std::optional<TEstadoArquivo> estado_arquivo(const std::string& caminho) {
    struct stat dados {};
    if (::stat(caminho.c_str(), &dados) != 0 || !S_ISREG(dados.st_mode)) return std::nullopt;
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return TEstadoArquivo{dados.st_dev, dados.st_ino, dados.st_size, ns(dados.st_mtim),
                          ns(dados.st_ctim)};
}

std::optional<std::int64_t> data_criacao(const std::string& caminho) {
    struct statx dados {};
    if (::statx(AT_FDCWD, caminho.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_CTIME, &dados) != 0)
        return std::nullopt;
    if (dados.stx_mask & STATX_BTIME) return static_cast<std::int64_t>(dados.stx_btime.tv_sec);
    // A file can't have been created after its last change of data or of status.
    return std::min<std::int64_t>(dados.stx_mtime.tv_sec, dados.stx_ctime.tv_sec);
}

std::string pasta_programa() {
    std::error_code erro;
    auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    auto pasta = erro ? std::filesystem::current_path() : programa.parent_path();
    return incluir_barra(pasta.string());
}

}  // namespace qlmr
