/*
 * Worker threads take indices from one TFilaOrdenada and park each result in a map keyed by index,
 * while the calling thread retires the results strictly in index order. The window limits how far
 * handing out may run ahead of retiring, which bounds how many results wait in the map.
 */
#include "cli/execucao_ordenada.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace qlmr::cli {

namespace {

class TFilaOrdenada {
  public:
    TFilaOrdenada(std::size_t total, std::size_t janela) : total_(total), janela_(janela) {}

    // Next index to work on, or `total` when none is left. Waits while the worker would get
    // too far ahead of the oldest result not yet delivered.
    std::size_t proximo() {
        std::unique_lock trava(mutex_);
        // With 2 workers the window is 128: while result 0 is undelivered, indices 0 to 127 can be
        // handed out, and the worker asking for 128 waits.
        pode_pegar_.wait(trava,
                         [&] { return seguinte_ >= total_ || seguinte_ < entregues_ + janela_; });
        return seguinte_ < total_ ? seguinte_++ : total_;
    }

    void concluir(std::size_t indice, TResultado resultado) {
        {
            std::lock_guard trava(mutex_);
            prontos_.emplace(indice, std::move(resultado));
        }
        // Only the calling thread waits on chegou_, so one wake-up is enough.
        chegou_.notify_one();
    }

    // Blocks until the result of the next index in order is done, and takes it.
    TResultado retirar() {
        std::unique_lock trava(mutex_);
        chegou_.wait(trava, [&] { return prontos_.count(entregues_) != 0; });
        auto no = prontos_.extract(entregues_++);
        trava.unlock();
        // Retiring moves the window forward, which may free several waiting workers at once.
        pode_pegar_.notify_all();
        return std::move(no.mapped());
    }

  private:
    const std::size_t total_;
    const std::size_t janela_;
    std::size_t seguinte_ = 0;
    std::size_t entregues_ = 0;
    std::map<std::size_t, TResultado> prontos_;
    std::mutex mutex_;
    std::condition_variable chegou_;
    std::condition_variable pode_pegar_;
};

void trabalhar(TFilaOrdenada& fila, std::size_t total, const TTarefa& tarefa) {
    for (std::size_t i = fila.proximo(); i < total; i = fila.proximo()) {
        TResultado resultado;
        try {
            resultado = tarefa(i);
        } catch (const std::exception& e) {
            // A task that throws still yields a failed result, so retirar never waits forever on
            // its index.
            resultado = {true, {}, std::string(e.what()) + "\n"};
        }
        fila.concluir(i, std::move(resultado));
    }
}

}  // namespace

void executar_em_ordem(std::size_t total, unsigned trabalhadores, const TTarefa& tarefa,
                       const TEntrega& entregar) {
    // A request for 0 workers becomes 1, and there are never more workers than items; with total
    // 0, one thread starts and receives total at once.
    trabalhadores = static_cast<unsigned>(
        std::clamp<std::size_t>(trabalhadores, 1, std::max<std::size_t>(total, 1)));
    TFilaOrdenada fila(total, 64 * static_cast<std::size_t>(trabalhadores));
    // grupo is declared after fila, so the jthreads are joined before fila is destroyed.
    std::vector<std::jthread> grupo;
    for (unsigned t = 0; t < trabalhadores; ++t)
        grupo.emplace_back([&] { trabalhar(fila, total, tarefa); });
    for (std::size_t i = 0; i < total; ++i) entregar(fila.retirar());
}

}  // namespace qlmr::cli
