#pragma once
// Whether the process that left a file behind still runs, so its work is never taken from it.
#include <sys/types.h>

#include <cstdint>

namespace qlmr {

// A process told apart from a later one that got the same id: its start time, in clock ticks
// since boot (0 when the system does not say).
struct TProcesso {
    pid_t pid = 0;
    std::uint64_t inicio = 0;
};

// This process.
TProcesso processo_atual();

// The start time of a running process, or 0 when it is gone or the system does not say.
std::uint64_t inicio_processo(pid_t pid);

// Yes while the process runs. A zombie has stopped; a start time that differs from the one
// recorded means the id now belongs to another process.
bool processo_vivo(const TProcesso& processo);

// Yes while some process has this id (no start time known to tell a reused id apart).
bool pid_vivo(pid_t pid);

}  // namespace qlmr
