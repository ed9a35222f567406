/*
 * Starts the program at the exact path given as the first argument (posix_spawn does no PATH
 * search). Its standard output goes into a file in a fresh temporary folder and its standard error
 * to /dev/null. After the child ends, that file is read back.
 */
#pragma once
// Runs a program with arguments, no shell, and collects its exit status and standard output.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

extern char** environ;

namespace qlmr::teste {

struct TResultado {
    // Stays -1 when the spawn fails or the child ends by a signal instead of an exit.
    int codigo = -1;
    std::string saida;
};

inline TResultado executar_programa(std::vector<std::string> argumentos) {
    TPastaTemporaria capturas;
    const std::string arquivo_saida = capturas / "saida";
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, arquivo_saida.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    TResultado resultado;
    pid_t filho = -1;
    if (posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        waitpid(filho, &estado, 0);
        resultado.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    posix_spawn_file_actions_destroy(&acoes);
    resultado.saida = ler(arquivo_saida);
    return resultado;
}

}  // namespace qlmr::teste
