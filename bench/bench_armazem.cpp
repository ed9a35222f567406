// Style files through the settings store, against plain whole-file reads and writes of the same
// bytes measured in the same run: the store loads and replaces the file once per key.
#include <benchmark/benchmark.h>

#include <string>

#include "comum/pasta_temporaria.h"
#include "estilos/arquivo_estilo.h"
#include "platform/arquivos.h"

namespace {

const qlmr::TCoresBarra cores{"#FF0000", "#00FF00", "#0000FF", "#FFFFFF",
                              "#000000", "#A6CAF0", "#8000FF"};

using qlmr::teste::TPastaTemporaria;

void base_gravar_mesmos_bytes(benchmark::State& estado) {
    TPastaTemporaria pasta;
    qlmr::TArmazemConfig ini;
    qlmr::salvar_estilo(ini, pasta / "estilo.qlr", cores);
    const std::string bytes = qlmr::ler_arquivo(pasta / "estilo.qlr");
    for (auto _ : estado) qlmr::substituir_arquivo(pasta / "estilo.qlr", bytes);
}

void salvar_estilo_sete_chaves(benchmark::State& estado) {
    TPastaTemporaria pasta;
    qlmr::TArmazemConfig ini;
    for (auto _ : estado) qlmr::salvar_estilo(ini, pasta / "estilo.qlr", cores);
}

void base_ler_mesmos_bytes(benchmark::State& estado) {
    TPastaTemporaria pasta;
    qlmr::TArmazemConfig ini;
    qlmr::salvar_estilo(ini, pasta / "estilo.qlr", cores);
    for (auto _ : estado) benchmark::DoNotOptimize(qlmr::ler_arquivo(pasta / "estilo.qlr"));
}

void carregar_estilo_sete_chaves(benchmark::State& estado) {
    TPastaTemporaria pasta;
    qlmr::TArmazemConfig ini;
    qlmr::salvar_estilo(ini, pasta / "estilo.qlr", cores);
    for (auto _ : estado) benchmark::DoNotOptimize(qlmr::carregar_estilo(pasta / "estilo.qlr"));
}

BENCHMARK(base_gravar_mesmos_bytes);
BENCHMARK(salvar_estilo_sete_chaves);
BENCHMARK(base_ler_mesmos_bytes);
BENCHMARK(carregar_estilo_sete_chaves);

}  // namespace

BENCHMARK_MAIN();
