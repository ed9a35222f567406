// "Is this page generated?" asked of a 100 MB page, as the window asks it at every idle moment.
// Baseline, measured back to back in the same round: reading the first 4 KiB of the same file
// (what a bounded read costs), or for a page that has just changed, reading it whole.
// Counters: "razao" is question wall time / baseline wall time, "razao_cpu" the same in CPU
// time of this thread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "engine/bloco_moderno.h"
#include "platform/arquivos.h"

namespace {

using relogio = std::chrono::steady_clock;
using qlmr::teste::TPastaTemporaria;

// 100 MB of body text; `cabeca` and `fim` around it.
std::string pagina_de(const std::string& cabeca, const std::string& fim) {
    std::string texto = cabeca;
    texto.reserve((100u << 20) + fim.size() + 4096);
    for (std::size_t i = 0; texto.size() < (100u << 20); ++i)
        texto += "<p class=\"c" + std::to_string(i % 7) + "\">" + std::string(i % 61, 'x') +
                 " texto " + std::to_string(i) + "</p>\n";
    return texto + fim;
}

void gravar_simples(const std::string& caminho, std::string_view bytes) {
    int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    ::close(fd);
}

// A page whose times are older than the moments in which a file may change unseen.
void assentar() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

struct TMedida {
    double parede = 0, cpu = 0;
};

double cpu_agora() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return double(agora.tv_sec) + double(agora.tv_nsec) * 1e-9;
}

template <class F>
double medir(TMedida& soma, F&& operacao) {
    const auto parede = relogio::now();
    const double cpu = cpu_agora();
    operacao();
    const double gasto = std::chrono::duration<double>(relogio::now() - parede).count();
    soma.parede += gasto;
    soma.cpu += cpu_agora() - cpu;
    return gasto;
}

void registrar(benchmark::State& estado, const TMedida& medido, const TMedida& base) {
    estado.counters["razao"] = medido.parede / base.parede;
    estado.counters["razao_cpu"] = medido.cpu / base.cpu;
    estado.counters["base_us"] = 1e6 * base.parede / double(estado.iterations());
}

const std::string bloco = qlmr::texto_bloco_moderno(
    {"#101010", "#202020", "#303030", "#404040", "#505050", "#606060", "#707070"}, "\n");

void contra_quatro_kib(benchmark::State& estado, const std::string& bytes, bool esperado) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "pagina.html";
    gravar_simples(pagina, bytes);
    assentar();
    qlmr::pagina_gerada(pagina);  // the first answer reads the page; BM_recem_mudada times that
    TMedida pergunta, base;
    for (auto _ : estado) {
        medir(base, [&] { benchmark::DoNotOptimize(qlmr::ler_inicio_arquivo(pagina, 4096)); });
        estado.SetIterationTime(medir(pergunta, [&] {
            if (qlmr::pagina_gerada(pagina) != esperado) std::abort();
        }));
    }
    registrar(estado, pergunta, base);
}

// No </head>: the block is at the end, 100 MB from the top.
void BM_moderna_no_fim(benchmark::State& estado) {
    contra_quatro_kib(estado, pagina_de("<html>\n", bloco), true);
}
void BM_moderna_no_topo(benchmark::State& estado) {
    contra_quatro_kib(estado, pagina_de("<html><head>\n" + bloco + "</head><body>\n", ""), true);
}
void BM_sem_bloco(benchmark::State& estado) {
    contra_quatro_kib(estado, pagina_de("<html><head></head><body>\n", ""), false);
}
BENCHMARK(BM_moderna_no_fim)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_moderna_no_topo)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sem_bloco)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first question after the page changed reads it whole: against reading it whole.
void BM_recem_mudada(benchmark::State& estado) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "pagina.html";
    gravar_simples(pagina, pagina_de("<html>\n", bloco));
    TMedida pergunta, base;
    for (auto _ : estado) {
        ::utimensat(AT_FDCWD, pagina.c_str(), nullptr, 0);  // not timed
        medir(base, [&] { benchmark::DoNotOptimize(qlmr::ler_arquivo_grande(pagina)); });
        estado.SetIterationTime(medir(pergunta, [&] {
            if (!qlmr::pagina_gerada(pagina)) std::abort();
        }));
    }
    registrar(estado, pergunta, base);
}
BENCHMARK(BM_recem_mudada)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
