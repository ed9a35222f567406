// Pages that a rename would change are written in place, under a journal that goes afterwards.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "comum/pasta_temporaria.h"
#include "platform/arquivos.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;
namespace fs = std::filesystem;

constexpr uid_t ninguem = 65534;

struct stat fatos(const std::string& caminho) {
    struct stat dados {};
    ::stat(caminho.c_str(), &dados);
    return dados;
}

// Every test keeps its journals in its own state folder, open to the stand-in user too.
class gravacao_no_lugar : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::permissions(pasta.caminho(), fs::perms::all);
        estado = pasta / "estado";
        fs::create_directory(estado);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(estado.c_str(), ninguem, ninguem), 0);
        }
        ::setenv("XDG_STATE_HOME", estado.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    // What is left in the state folder once every write is done: nothing but its own folder.
    bool sem_diarios() const {
        for (const auto& entrada : fs::recursive_directory_iterator(estado))
            if (entrada.is_regular_file()) return false;
        return true;
    }

    TPastaTemporaria pasta;
    std::string estado;
};

// Runs `operacao` in a child as an ordinary user (a member of `grupo_extra` too, when given);
// returns its exit code.
int como_usuario_comum(const std::function<bool()>& operacao, gid_t grupo_extra = ninguem) {
    pid_t filho = ::fork();
    if (filho == 0) {
        if (::setgroups(1, &grupo_extra) != 0 || ::setgid(ninguem) != 0 || ::setuid(ninguem) != 0)
            ::_exit(2);
        bool certo = false;
        try {
            certo = operacao();
        } catch (const std::exception&) {
        }
        ::_exit(certo ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST_F(gravacao_no_lugar, ligacoes_fisicas_continuam_ligadas) {
    const std::string pagina = pasta / "p.html", outra = pasta / "outro_nome.html";
    gravar(pagina, "velho");
    fs::create_hard_link(pagina, outra);
    const ino_t inode = fatos(pagina).st_ino;

    substituir_arquivo(pagina, "novo e mais longo");
    EXPECT_EQ(ler(outra), "novo e mais longo");
    EXPECT_EQ(fatos(pagina).st_ino, inode);
    EXPECT_EQ(fatos(pagina).st_nlink, 2u);
    substituir_arquivo(outra, "curto");
    EXPECT_EQ(ler(pagina), "curto");
    EXPECT_TRUE(sem_diarios());
}

TEST_F(gravacao_no_lugar, pagina_sem_ligacoes_ainda_e_trocada_pelo_nome) {
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "velho");
    const ino_t inode = fatos(pagina).st_ino;
    substituir_arquivo(pagina, "novo");
    EXPECT_EQ(ler(pagina), "novo");
    EXPECT_NE(fatos(pagina).st_ino, inode);
}

// An access ACL as the kernel stores it: version 2, then (tag, permissions, id) entries.
std::string acl_de_acesso() {
    struct TEntrada {
        std::uint16_t tag, permissoes;
        std::uint32_t id;
    };
    const std::uint32_t versao = 2;
    const TEntrada entradas[] = {
        {0x01, 6, ~0u}, {0x02, 6, 4321}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    std::string valor(reinterpret_cast<const char*>(&versao), sizeof versao);
    valor.append(reinterpret_cast<const char*>(entradas), sizeof entradas);
    return valor;
}

// ACLs are extended attributes too; either kind makes the page be written in place.
TEST_F(gravacao_no_lugar, acls_e_atributos_estendidos_ficam) {
    const std::pair<std::string, std::string> atributos[] = {
        {"user.autor", "ana"}, {"system.posix_acl_access", acl_de_acesso()}};
    for (const auto& [nome, valor] : atributos) {
        SCOPED_TRACE(nome);
        const std::string pagina = pasta / "p.html";
        fs::remove(pagina);
        gravar(pagina, "velho");
        if (::setxattr(pagina.c_str(), nome.c_str(), valor.data(), valor.size(), 0) != 0) {
            std::printf("skipped %s: this file system does not keep it\n", nome.c_str());
            continue;
        }
        const ino_t inode = fatos(pagina).st_ino;
        substituir_arquivo(pagina, "novo");
        EXPECT_EQ(ler(pagina), "novo");
        EXPECT_EQ(fatos(pagina).st_ino, inode);
        std::string lido(valor.size() + 8, '\0');
        const ssize_t tamanho = ::getxattr(pagina.c_str(), nome.c_str(), lido.data(), lido.size());
        ASSERT_GE(tamanho, 0);
        lido.resize(static_cast<std::size_t>(tamanho));
        EXPECT_EQ(lido, valor);
    }
    EXPECT_TRUE(sem_diarios());
}

// Root writes into any folder, so the folder's refusal is shown by an ordinary user.
TEST_F(gravacao_no_lugar, pasta_somente_leitura_com_pagina_gravavel) {
    const std::string trancada = pasta / "trancada", pagina = pasta / "trancada/p.html";
    fs::create_directory(trancada);
    gravar(pagina, "velho");
    ::chmod(pagina.c_str(), 0644);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(trancada.c_str(), ninguem, ninguem), 0);
        ASSERT_EQ(::chown(pagina.c_str(), ninguem, ninguem), 0);
    }
    ::chmod(trancada.c_str(), 0555);
    auto gravar_pagina = [&] {
        substituir_arquivo(pagina, "novo");
        return true;
    };
    if (root)
        EXPECT_EQ(como_usuario_comum(gravar_pagina), 0);
    else
        gravar_pagina();
    ::chmod(trancada.c_str(), 0755);
    EXPECT_EQ(ler(pagina), "novo");
    EXPECT_EQ(fs::directory_iterator(trancada)->path().filename(), "p.html");
    EXPECT_EQ(std::distance(fs::directory_iterator(trancada), {}), 1);
    EXPECT_TRUE(sem_diarios());
}

// A group-writable page of another user in a shared folder stays that user's.
TEST_F(gravacao_no_lugar, pagina_de_outro_dono_continua_dele) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can set up a page owned by someone else";
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "velho");
    ::chmod(pagina.c_str(), 0666);
    EXPECT_EQ(como_usuario_comum([&] {
                  substituir_arquivo(pagina, "novo");
                  return true;
              }),
              0);
    EXPECT_EQ(ler(pagina), "novo");
    EXPECT_EQ(fatos(pagina).st_uid, 0u);
    EXPECT_EQ(fatos(pagina).st_gid, 0u);
    EXPECT_EQ(fatos(pagina).st_mode & 07777, 0666u);
    EXPECT_TRUE(sem_diarios());
}

// The user's own page in another of the user's groups keeps that group, and is still renamed.
TEST_F(gravacao_no_lugar, grupo_do_usuario_volta_pela_troca) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a user with a second group";
    constexpr gid_t outro_grupo = 4242;
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "velho");
    ASSERT_EQ(::chown(pagina.c_str(), ninguem, outro_grupo), 0);
    ::chmod(pagina.c_str(), 0664);
    const ino_t inode = fatos(pagina).st_ino;
    EXPECT_EQ(como_usuario_comum(
                  [&] {
                      substituir_arquivo(pagina, "novo");
                      return true;
                  },
                  outro_grupo),
              0);
    EXPECT_EQ(ler(pagina), "novo");
    EXPECT_NE(fatos(pagina).st_ino, inode);
    EXPECT_EQ(fatos(pagina).st_uid, ninguem);
    EXPECT_EQ(fatos(pagina).st_gid, outro_grupo);
    EXPECT_EQ(fatos(pagina).st_mode & 07777, 0664u);
}

// A write that fails half way (the file size limit) puts the old bytes back and leaves no journal.
TEST_F(gravacao_no_lugar, escrita_interrompida_volta_ao_antigo) {
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "antigo");
    fs::create_hard_link(pagina, pasta / "ligacao");
    pid_t filho = ::fork();
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            substituir_arquivo(pagina, std::string(100000, 'n'));
        } catch (const std::system_error& erro) {
            ::_exit(erro.code().value() == EFBIG ? 0 : 1);
        }
        ::_exit(1);
    }
    int estado_filho = 0;
    ::waitpid(filho, &estado_filho, 0);
    EXPECT_TRUE(WIFEXITED(estado_filho) && WEXITSTATUS(estado_filho) == 0);
    EXPECT_EQ(ler(pagina), "antigo");
    EXPECT_TRUE(sem_diarios());
}

TEST_F(gravacao_no_lugar, sem_bit_de_escrita_ainda_e_recusada) {
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "intacto");
    fs::create_hard_link(pagina, pasta / "ligacao");
    ::chmod(pagina.c_str(), 0444);
    try {
        substituir_arquivo(pagina, "novo");
        ADD_FAILURE() << "written";
    } catch (const std::system_error& erro) {
        EXPECT_EQ(erro.code().value(), EACCES);
    }
    EXPECT_EQ(ler(pagina), "intacto");
    EXPECT_TRUE(sem_diarios());
}

}  // namespace
}  // namespace qlmr
