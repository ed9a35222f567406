#pragma once
// Starts a program with an argument list, no shell: either run to its end, collecting its exit
// status and outputs, or started and left running for the caller to stop and wait for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "comum/pasta_temporaria.h"

extern char** environ;

namespace qlmr::teste {

struct TResultado {
    int codigo = -1;  // exit status; -1 when a signal ended it or it never started
    std::string saida;
    std::string erros;
};

// Starts argumentos[0] (a path, not looked up in PATH) with this process's environment, reading
// nothing and writing its outputs to the files named. Returns its pid, or -1 when it did not start.
inline pid_t iniciar_programa(std::vector<std::string> argumentos,
                              const std::string& saida = "/dev/null",
                              const std::string& erros = "/dev/null") {
    if (argumentos.empty()) return -1;
    std::vector<char*> argv;
    for (std::string& argumento : argumentos) argv.push_back(argumento.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, 2, erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t filho = -1;
    if (posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), environ) != 0) filho = -1;
    posix_spawn_file_actions_destroy(&acoes);
    return filho;
}

// Waits for a started program to end: its exit status, or -1 when a signal ended it.
inline int esperar_programa(pid_t filho) {
    if (filho <= 0) return -1;
    int estado = 0;
    pid_t esperado = -1;
    do esperado = waitpid(filho, &estado, 0);
    while (esperado == -1 && errno == EINTR);
    if (esperado != filho) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

inline TResultado executar_programa(std::vector<std::string> argumentos) {
    TPastaTemporaria capturas;
    const pid_t filho =
        iniciar_programa(std::move(argumentos), capturas / "saida", capturas / "erros");
    TResultado resultado;
    resultado.codigo = esperar_programa(filho);
    resultado.saida = ler(capturas / "saida");
    resultado.erros = ler(capturas / "erros");
    return resultado;
}

}  // namespace qlmr::teste
