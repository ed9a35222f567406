// File facts, whole-file reading, and replacing a file without ever tearing it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "comum/pasta_temporaria.h"
#include "platform/arquivos.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;
namespace fs = std::filesystem;

// Keeps only the permission, setuid, setgid and sticky bits (mask 07777), so a regular file at
// 0640 compares as 0640 and not with its file-type bits included.
mode_t modo(const std::string& caminho) {
    struct stat dados {};
    ::stat(caminho.c_str(), &dados);
    return dados.st_mode & 07777;
}

// Turns a thrown std::system_error into its error code value, so a test can compare it with
// ENOENT, EISDIR and the like. A result of 0 means the operation returned normally, and any other
// exception type is not caught.
int errno_de(const std::function<void()>& operacao) {
    try {
        operacao();
    } catch (const std::system_error& erro) {
        return erro.code().value();
    }
    return 0;
}

TEST(ler_arquivo, le_todos_os_bytes_ou_diz_o_errno) {
    TPastaTemporaria pasta;
    // The six bytes include a NUL, a CR LF pair and 0xFF. The explicit length 6 is what keeps the
    // embedded NUL, so a reader that stops at NUL or rewrites line endings would give a different
    // string.
    const std::string bytes("a\0b\r\n\xFF", 6);
    gravar(pasta / "f", bytes);
    EXPECT_EQ(ler_arquivo(pasta / "f"), bytes);
    EXPECT_EQ(ler_arquivo(pasta / "f").size(), 6u);
    // This file's size comes back as 0, so a reader that read only that many bytes would return
    // nothing; a non-empty result shows it reads on to end of file.
    EXPECT_FALSE(ler_arquivo("/proc/self/status").empty());  // reports size 0
    // Failures surface as std::system_error carrying the errno: a missing file gives ENOENT and a
    // folder gives EISDIR.
    EXPECT_EQ(errno_de([&] { ler_arquivo(pasta / "nada"); }), ENOENT);
    EXPECT_EQ(errno_de([&] { ler_arquivo(pasta.caminho().string()); }), EISDIR);
}

// Sizes on both sides of where big buffers leave the C library's heap.
TEST(ler_arquivo, grande_le_os_mesmos_bytes) {
    TPastaTemporaria pasta;
    // Three sizes: empty, seven bytes, and (33 << 20) + 3 = 34603011 bytes, an odd size above 33
    // MiB.
    for (std::size_t tamanho : {std::size_t(0), std::size_t(7), (std::size_t(33) << 20) + 3}) {
        SCOPED_TRACE(tamanho);
        std::string bytes(tamanho, '\0');
        // Every 4093rd byte gets the marker i % 251, so a shifted or dropped block shows up as a
        // mismatch. In the seven-byte case only byte 0 is touched and it gets 0, so that string is
        // all NUL.
        for (std::size_t i = 0; i < tamanho; i += 4093) bytes[i] = char(i % 251);
        gravar(pasta / "f", bytes);
        const auto lidos = ler_arquivo_grande(pasta / "f");
        // The result is compared through data() and size(), so any result type offering those two
        // members works here.
        EXPECT_TRUE(std::string_view(lidos.data(), lidos.size()) == bytes);
    }
    EXPECT_EQ(errno_de([&] { ler_arquivo_grande(pasta / "nada"); }), ENOENT);
}

TEST(ler_inicio_arquivo, le_so_o_inicio_e_nao_espera_por_um_fifo) {
    TPastaTemporaria pasta;
    gravar(pasta / "f", "0123456789");
    // Asking for 4 of 10 bytes gives the prefix, and asking for 50 gives all 10 with no padding.
    EXPECT_EQ(ler_inicio_arquivo(pasta / "f", 4), "0123");
    EXPECT_EQ(ler_inicio_arquivo(pasta / "f", 50), "0123456789");
    ASSERT_EQ(::mkfifo((pasta / "fifo").c_str(), 0600), 0);
    // A FIFO with no writer would block an ordinary open for reading. The empty result shows that
    // the call returns at once instead.
    EXPECT_EQ(ler_inicio_arquivo(pasta / "fifo", 4), "");
}

TEST(substituir_arquivo, mantem_os_bits_de_permissao) {
    TPastaTemporaria pasta;
    const std::string alvo = pasta / "p.html";
    // Covers group- and other-readable modes, an executable mode, the write-only 0200 and 02775
    // with the setgid bit. Each must survive the replacement unchanged.
    for (mode_t bits : {0600, 0640, 0604, 0755, 0200, 02775}) {
        SCOPED_TRACE(bits);
        gravar(alvo, "velho");
        ::chmod(alvo.c_str(), bits);
        substituir_arquivo(alvo, "novo");
        EXPECT_EQ(ler(alvo), "novo");
        EXPECT_EQ(modo(alvo), bits);
    }
    // Only the target remains, so none of the six replacements left a temporary file in the
    // folder.
    EXPECT_EQ(nomes_na_pasta(pasta), std::set<std::string>{"p.html"});
}

TEST(substituir_arquivo, arquivo_novo_segue_a_umask) {
    TPastaTemporaria pasta;
    // umask 027 clears group write and every bit for others, so the expected mode is 0666 & ~027 =
    // 0640. The old mask is restored straight after the call so that later tests are not affected.
    const mode_t antes = ::umask(027);
    substituir_arquivo(pasta / "novo.html", "x");
    ::umask(antes);
    EXPECT_EQ(ler(pasta / "novo.html"), "x");
    EXPECT_EQ(modo(pasta / "novo.html"), 0640u);
}

TEST(substituir_arquivo, root_mantem_o_dono) {
    // Giving a file to arbitrary user and group ids needs root, so other users skip this test.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    TPastaTemporaria pasta;
    const std::string alvo = pasta / "p.html";
    gravar(alvo, "velho");
    // The ids 4321 and 8765 need not belong to any account. Mode 06750 then sets setuid and
    // setgid, and the replacement must keep the owner, the group and both bits.
    ASSERT_EQ(::chown(alvo.c_str(), 4321, 8765), 0);
    ::chmod(alvo.c_str(), 06750);
    substituir_arquivo(alvo, "novo");
    EXPECT_EQ(modo(alvo), 06750u);
    struct stat dados {};
    ::stat(alvo.c_str(), &dados);
    EXPECT_EQ(dados.st_uid, 4321u);
    EXPECT_EQ(dados.st_gid, 8765u);
}

TEST(substituir_arquivo, grava_atraves_de_ligacoes_simbolicas) {
    TPastaTemporaria pasta;
    fs::create_directory(pasta.caminho() / "real");
    gravar(pasta / "real/p.html", "velho");
    // meio is a relative link resolved from the temporary folder, ligacao points at meio to make a
    // two-step chain, and pendente points at a file that does not exist.
    fs::create_symlink("real/p.html", pasta.caminho() / "meio");  // relative, chained
    fs::create_symlink(pasta / "meio", pasta.caminho() / "ligacao");
    fs::create_symlink("real/falta.html", pasta.caminho() / "pendente");

    substituir_arquivo(pasta / "ligacao", "novo");
    substituir_arquivo(pasta / "pendente", "criado");

    // Each link must still be a symlink afterwards, and not a regular file put in its place. The
    // writes must land at the end of each chain: one rewrites p.html and the other creates
    // falta.html.
    EXPECT_TRUE(fs::is_symlink(pasta.caminho() / "ligacao"));
    EXPECT_TRUE(fs::is_symlink(pasta.caminho() / "meio"));
    EXPECT_TRUE(fs::is_symlink(pasta.caminho() / "pendente"));
    EXPECT_EQ(ler(pasta / "real/p.html"), "novo");
    EXPECT_EQ(ler(pasta / "real/falta.html"), "criado");
}

// Root ignores permission bits, so the refusal must not lean on the kernel's check.
TEST(substituir_arquivo, sem_bit_de_escrita_recusa_antes_de_gravar) {
    TPastaTemporaria pasta;
    const std::string alvo = pasta / "p.html";
    gravar(alvo, "intacto");
    ::chmod(alvo.c_str(), 0444);
    // The refusal is EACCES, and the content, the mode and the folder listing all stay as they
    // were.
    EXPECT_EQ(errno_de([&] { substituir_arquivo(alvo, "novo"); }), EACCES);
    EXPECT_EQ(ler(alvo), "intacto");
    EXPECT_EQ(modo(alvo), 0444u);
    EXPECT_EQ(nomes_na_pasta(pasta), std::set<std::string>{"p.html"});
}

TEST(substituir_arquivo, falhas_nao_deixam_nada_para_tras) {
    TPastaTemporaria pasta;
    // A missing parent folder gives ENOENT and a folder as the target gives EISDIR. In both cases
    // the temporary folder ends up empty.
    EXPECT_EQ(errno_de([&] { substituir_arquivo(pasta / "falta/p.html", "x"); }), ENOENT);
    EXPECT_EQ(errno_de([&] { substituir_arquivo(pasta.caminho().string(), "x"); }), EISDIR);
    EXPECT_TRUE(nomes_na_pasta(pasta).empty());
}

// A write that fails half way (here: the file size limit) leaves the old file and no temporary.
TEST(substituir_arquivo, escrita_interrompida_mantem_o_antigo) {
    TPastaTemporaria pasta;
    const std::string alvo = pasta / "p.html";
    gravar(alvo, "antigo");
    // The limit is set in a forked child so that it does not bind the test process. With SIGXFSZ
    // ignored, going past the 4096-byte file size limit makes the write fail with EFBIG instead of
    // killing the child.
    pid_t filho = ::fork();
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // The child exits with 0 only when EFBIG reached the caller as a std::system_error. _exit
        // skips the atexit handlers and stream flushes of the copied process.
        int resultado = errno_de([&] { substituir_arquivo(alvo, std::string(100000, 'n')); });
        ::_exit(resultado == EFBIG ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    // First the child's verdict is checked, then that the target still holds the old content and
    // that no temporary file is left beside it.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(ler(alvo), "antigo");
    EXPECT_EQ(nomes_na_pasta(pasta), std::set<std::string>{"p.html"});
}

TEST(fatos_do_arquivo, existe_somente_leitura_e_tamanho) {
    TPastaTemporaria pasta;
    gravar(pasta / "f", "12345");
    gravar(pasta / "ro", "");
    ::chmod((pasta / "ro").c_str(), 0444);
    fs::create_symlink(pasta / "sumiu", pasta.caminho() / "pendente");
    struct TCaso {
        std::string caminho;
        bool existe, somente_leitura;
        std::int64_t tamanho;
    };
    // The folder's expected size is taken from tamanho_arquivo itself, because that number depends
    // on the file system; that row checks only existence and writability. A missing path gives
    // size -1 and counts as read-only, and so does the empty path.
    const TCaso casos[] = {
        {pasta / "f", true, false, 5},
        {pasta / "ro", true, true, 0},
        {pasta.caminho().string(), true, false, tamanho_arquivo(pasta.caminho().string())},
        {pasta / "falta", false, true, -1},
        // The link is an entry of its folder even though nothing is behind it.
        {pasta / "pendente", true, true, -1},
        {"", false, true, -1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        EXPECT_EQ(arquivo_existe(caso.caminho), caso.existe);
        EXPECT_EQ(somente_leitura(caso.caminho), caso.somente_leitura);
        EXPECT_EQ(tamanho_arquivo(caso.caminho), caso.tamanho);
    }
}

// What keeps a file from being read whole, asked without reading it: a pipe with no writer
// answers at once instead of hanging the caller.
TEST(fatos_do_arquivo, erro_de_leitura_e_arquivo_regular) {
    TPastaTemporaria pasta;
    gravar(pasta / "f", "x");
    gravar(pasta / "fechado", "x");
    ::chmod((pasta / "fechado").c_str(), 0);
    ASSERT_EQ(::mkfifo((pasta / "fifo").c_str(), 0600), 0);
    fs::create_symlink(pasta / "f", pasta.caminho() / "ligacao");
    // Root reads a file without permission bits all the same.
    const int fechado = ::geteuid() == 0 ? 0 : EACCES;
    struct TCaso {
        std::string caminho;
        int erro;
        bool regular;
    };
    // ligacao gives the same answers as f, so links are followed. A path through a file gives
    // ENOTDIR. A FIFO and /dev/null report no error but are not regular files.
    const TCaso casos[] = {
        {pasta / "f", 0, true},
        {pasta / "ligacao", 0, true},
        {pasta / "fechado", fechado, true},
        {pasta / "falta", ENOENT, false},
        {pasta / "f/dentro", ENOTDIR, false},
        {pasta.caminho().string(), EISDIR, false},
        {pasta / "fifo", 0, false},
        {"/dev/null", 0, false},
        {"", ENOENT, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        EXPECT_EQ(erro_leitura(caso.caminho), caso.erro);
        EXPECT_EQ(arquivo_regular(caso.caminho), caso.regular);
    }
}

TEST(fatos_do_arquivo, data_de_criacao_quando_registrada) {
    TPastaTemporaria pasta;
    const std::int64_t antes = std::time(nullptr);
    gravar(pasta / "f", "x");
    const auto criado = data_criacao(pasta / "f");
    // A missing file gives an empty optional rather than an exception. This check comes before the
    // skip, so it runs even where creation times are not recorded.
    EXPECT_FALSE(data_criacao(pasta / "falta").has_value());
    if (!criado) GTEST_SKIP() << "this file system does not record creation times";
    // One second of slack on each side, since time() counts only whole seconds.
    EXPECT_GE(*criado, antes - 1);
    EXPECT_LE(*criado, std::int64_t(std::time(nullptr)) + 1);
}

TEST(nomes, pasta_do_programa_barra_e_nome) {
    EXPECT_TRUE(pasta_programa().ends_with('/'));
    // The folder ends in a slash, so appending the test binary's own name yields a path that must
    // exist.
    EXPECT_TRUE(arquivo_existe(pasta_programa() + "test_arquivos"));
    // incluir_barra adds a slash only when one is missing, and the empty string becomes "/".
    // nome_arquivo keeps what follows the last slash, which is empty when the path ends in one.
    const std::pair<std::string, std::string> barras[] = {
        {"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"", "/"}, {"rel", "rel/"}};
    for (const auto& [pasta, esperado] : barras) EXPECT_EQ(incluir_barra(pasta), esperado);
    const std::pair<std::string, std::string> nomes[] = {
        {"/a/b/c.qlr", "c.qlr"}, {"c.qlr", "c.qlr"}, {"/a/b/", ""}, {"/", ""}};
    for (const auto& [caminho, esperado] : nomes) EXPECT_EQ(nome_arquivo(caminho), esperado);
}

}  // namespace
}  // namespace qlmr
