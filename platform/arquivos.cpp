#include "platform/arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace qlmr {

namespace {

[[noreturn]] void falhar(int erro, const std::string& caminho) {
    throw std::system_error(erro, std::system_category(), caminho);
}

// Closes on every path out, so a throw never leaks a descriptor.
class TDescritor {
  public:
    explicit TDescritor(int fd) : fd_(fd) {}
    ~TDescritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int fd() const { return fd_; }
    // Closing can report a late write error (NFS, full disk); it must not be lost.
    int fechar() {
        int resultado = ::close(fd_);
        fd_ = -1;
        return resultado;
    }

  private:
    int fd_;
};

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

void gravar_tudo(int fd, std::string_view bytes, const std::string& caminho) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhar(errno, caminho);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string pasta_de(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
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
        caminho = proximo.starts_with('/') ? proximo : incluir_barra(pasta_de(caminho)) + proximo;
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

void copiar_dono_e_modo(int fd, const struct stat* original, const std::string& temporario) {
    // Owner first: a change of owner clears the set-id bits the mode then puts back.
    if (original && ::geteuid() == 0 && ::fchown(fd, original->st_uid, original->st_gid) != 0)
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

    // A writer killed before the rename leaves this hidden file behind, never a torn page.
    std::string temporario = incluir_barra(pasta_de(alvo)) + ".qlmr-XXXXXX";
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
    if (::statx(AT_FDCWD, caminho.c_str(), 0, STATX_BTIME, &dados) != 0) return std::nullopt;
    if (!(dados.stx_mask & STATX_BTIME)) return std::nullopt;
    return static_cast<std::int64_t>(dados.stx_btime.tv_sec);
}

std::string pasta_programa() {
    std::error_code erro;
    auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    auto pasta = erro ? std::filesystem::current_path() : programa.parent_path();
    return incluir_barra(pasta.string());
}

std::string incluir_barra(const std::string& pasta) {
    return pasta.ends_with('/') ? pasta : pasta + '/';
}

std::string nome_arquivo(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

}  // namespace qlmr
