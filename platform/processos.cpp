#include "platform/processos.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace qlmr {

namespace {

struct TEstadoProc {
    char estado = '?';
    std::uint64_t inicio = 0;
};

// /proc/PID/stat: the name in parentheses may hold spaces and parentheses, so the fields are
// counted from the last ')'; the state is field 3 and the start time field 22.
bool ler_estado_proc(pid_t pid, TEstadoProc& saida) {
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/stat");
    if (!arquivo) return false;
    const std::string texto{std::istreambuf_iterator<char>(arquivo),
                            std::istreambuf_iterator<char>()};
    const auto fim_nome = texto.rfind(')');
    if (fim_nome == std::string::npos) return false;
    std::istringstream campos(texto.substr(fim_nome + 1));
    campos >> saida.estado;
    std::string ignorado;
    for (int campo = 4; campo < 22; ++campo) campos >> ignorado;
    campos >> saida.inicio;
    return !campos.fail();
}

}  // namespace

// Not cached: a forked child is another writer.
TProcesso processo_atual() { return {::getpid(), inicio_processo(::getpid())}; }

std::uint64_t inicio_processo(pid_t pid) {
    TEstadoProc estado;
    return ler_estado_proc(pid, estado) ? estado.inicio : 0;
}

bool pid_vivo(pid_t pid) {
    if (pid <= 0) return false;
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    TEstadoProc estado;
    return !ler_estado_proc(pid, estado) || (estado.estado != 'Z' && estado.estado != 'X');
}

bool processo_vivo(const TProcesso& processo) {
    if (!pid_vivo(processo.pid)) return false;
    if (processo.inicio == 0) return true;
    const std::uint64_t agora = inicio_processo(processo.pid);
    return agora == 0 || agora == processo.inicio;
}

}  // namespace qlmr
