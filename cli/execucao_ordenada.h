#pragma once
// Handles the items of a list on several threads and hands their results back in list order.
#include <cstddef>
#include <functional>
#include <string>

namespace qlmr::cli {

struct TResultado {
    bool falhou = false;
    std::string saida;  // for stdout
    std::string erros;  // for stderr
};

using TTarefa = std::function<TResultado(std::size_t indice)>;
using TEntrega = std::function<void(const TResultado&)>;

// Runs `tarefa` for every index below `total` on `trabalhadores` threads. `entregar` runs on
// the calling thread, once per index, in index order, as soon as that result and all before
// it are done. Only a bounded window of results waits at any time.
void executar_em_ordem(std::size_t total, unsigned trabalhadores, const TTarefa& tarefa,
                       const TEntrega& entregar);

}  // namespace qlmr::cli
