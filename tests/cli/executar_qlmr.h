/*
 * Test helper that launches the built qlmr binary as a child process with the test's environment,
 * sends its standard output and standard error to files in a fresh temporary folder, waits for it
 * and reads both back. TAmbienteIsolado is registered at static initialisation. It points the XDG
 * settings and data variables into its own temporary folder before the tests run, and each spawned
 * child inherits them through environ.
 */
#pragma once
// Runs the built qlmr with arguments and collects its exit status and both outputs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

extern char** environ;

namespace qlmr::teste {

struct TExecucao {
    int codigo = -1;
    std::string saida;
    std::string erros;
};

// codigo stays -1 when the spawn fails or the child ends by a signal; both captured files are read
// either way.
inline TExecucao executar_qlmr(const std::vector<std::string>& argumentos) {
    TPastaTemporaria capturas;
    const std::string arquivo_saida = capturas / "saida", arquivo_erros = capturas / "erros";
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, arquivo_saida.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&acoes, 2, arquivo_erros.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> todos{QLMR_BINARIO};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t filho = 0;
    TExecucao execucao;
    if (posix_spawn(&filho, QLMR_BINARIO, &acoes, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        waitpid(filho, &estado, 0);
        execucao.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    posix_spawn_file_actions_destroy(&acoes);
    execucao.saida = ler(arquivo_saida);
    execucao.erros = ler(arquivo_erros);
    return execucao;
}

// Settings and data folders of the runs point into a temporary folder, never the real home.
class TAmbienteIsolado : public ::testing::Environment {
  public:
    // setenv overwrites any value already set, so runs never see the real settings folders.
    void SetUp() override {
        pasta_ = std::make_unique<TPastaTemporaria>();
        setenv("XDG_CONFIG_HOME", (*pasta_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (*pasta_ / "dados").c_str(), 1);
    }
    void TearDown() override { pasta_.reset(); }

  private:
    std::unique_ptr<TPastaTemporaria> pasta_;
};

// An inline variable, so the environment is registered once at start-up; gtest then owns the
// object.
inline ::testing::Environment* const ambiente_isolado =
    ::testing::AddGlobalTestEnvironment(new TAmbienteIsolado);

}  // namespace qlmr::teste
