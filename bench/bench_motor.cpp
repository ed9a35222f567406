// The style engine against the least any rewrite of a page must do: read it and write it whole.
// Two baselines: reading with ler_arquivo (a std::string), and reading the way the engine does
// (ler_arquivo_grande: no zero fill, large pages); both write the bytes to a second file.
// Each round times the baseline and the engine back to back, so a busy machine slows both.
// Counters: "razao" is engine wall time / baseline wall time, "razao_cpu" the same in CPU time
// of this thread (steadier when other processes share the cores).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "platform/arquivos.h"

namespace {

using relogio = std::chrono::steady_clock;
using qlmr::teste::TPastaTemporaria;

// Lines of varied length with LF breaks, as an editor on this system saves them.
std::string pagina_de(std::size_t bytes) {
    std::string texto = "<html>\n<body>\n";
    for (std::size_t i = 0; texto.size() < bytes; ++i)
        texto += "<p class=\"c" + std::to_string(i % 7) + "\">" + std::string(i % 61, 'x') +
                 " texto " + std::to_string(i) + "</p>\n";
    return texto;
}

void gravar_simples(const std::string& caminho, std::string_view bytes) {
    int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
    ::close(fd);
}

struct TMedida {
    double parede = 0, cpu = 0;
};

double cpu_agora() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return double(agora.tv_sec) + double(agora.tv_nsec) * 1e-9;
}

// Dirty pages left by the previous write would throttle whichever write comes next; each
// measured operation starts with them on disk (not timed).
void esvaziar_escritas(const std::string& pasta) {
    int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) ::syncfs(fd);
    if (fd >= 0) ::close(fd);
}

// Adds the time `operacao` takes to `soma`; returns its wall time.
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
    estado.counters["base_ms"] = 1000 * base.parede / double(estado.iterations());
}

const qlmr::TCoresBarra cores{"#101010", "#202020", "#303030", "#404040",
                              "#505050", "#606060", "#707070"};

// substituir = true: the page already carries a block, so it is written twice.
void gerar_contra_base(benchmark::State& estado, bool substituir) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "pagina.html", copia = pasta / "copia.html";
    const std::string original = pagina_de(std::size_t(estado.range(0)) << 20);
    gravar_simples(pagina, original);
    if (substituir) qlmr::gerar_estilos(pagina, cores);
    TMedida motor, base, base_enxuta;
    for (auto _ : estado) {
        if (!substituir) gravar_simples(pagina, original);  // not timed
        esvaziar_escritas(pasta.caminho());
        medir(base, [&] { gravar_simples(copia, qlmr::ler_arquivo(pagina)); });
        esvaziar_escritas(pasta.caminho());
        medir(base_enxuta, [&] {
            auto bytes = qlmr::ler_arquivo_grande(pagina);
            gravar_simples(copia, std::string_view(bytes.data(), bytes.size()));
        });
        esvaziar_escritas(pasta.caminho());
        estado.SetIterationTime(medir(motor, [&] { qlmr::gerar_estilos(pagina, cores); }));
    }
    registrar(estado, motor, base);
    estado.counters["razao_enxuta"] = motor.parede / base_enxuta.parede;
    estado.counters["razao_enxuta_cpu"] = motor.cpu / base_enxuta.cpu;
    estado.SetBytesProcessed(std::int64_t(estado.iterations()) * std::int64_t(original.size()));
}

void BM_inserir(benchmark::State& estado) { gerar_contra_base(estado, false); }
void BM_substituir(benchmark::State& estado) { gerar_contra_base(estado, true); }
BENCHMARK(BM_inserir)->Arg(1)->Arg(50)->MinTime(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_substituir)
    ->Arg(1)
    ->Arg(50)
    ->MinTime(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The question asked at every idle moment of the window: its cost must not follow page size.
// Baseline: the same question about a page of one line.
void BM_pagina_gerada(benchmark::State& estado) {
    TPastaTemporaria pasta;
    const std::string grande = pasta / "grande.html", pequena = pasta / "pequena.html";
    gravar_simples(pequena, "<! Gerado por Quilmaro Profissional\r\n");
    gravar_simples(grande, "<! Gerado por Quilmaro Profissional\r\n" + pagina_de(100u << 20));
    TMedida na_grande, na_pequena;
    for (auto _ : estado) {
        medir(na_pequena, [&] { benchmark::DoNotOptimize(qlmr::pagina_gerada(pequena)); });
        estado.SetIterationTime(
            medir(na_grande, [&] { benchmark::DoNotOptimize(qlmr::pagina_gerada(grande)); }));
    }
    registrar(estado, na_grande, na_pequena);
}
BENCHMARK(BM_pagina_gerada)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
