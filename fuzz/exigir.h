#pragma once
// A broken promise ends the run with the line that states it, so a finding reads at once.
#include <cstdio>
#include <cstdlib>

namespace qlmr::fuzz {

inline void exigir(bool condicao, const char* arquivo = __builtin_FILE(),
                   int linha = __builtin_LINE()) {
    if (condicao) return;
    std::fprintf(stderr, "promessa quebrada: %s:%d\n", arquivo, linha);
    std::abort();
}

}  // namespace qlmr::fuzz
