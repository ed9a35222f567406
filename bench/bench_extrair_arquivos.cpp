// Writing the carried files out, against writing the same bytes already unpacked (baseline).
#include <benchmark/benchmark.h>

#include <string>

#include "comum/pasta_temporaria.h"
#include "platform/arquivos.h"
#include "resources/compressor.h"

namespace {

using qlmr::teste::TPastaTemporaria;

// The two contents are unpacked before the loop, so each round times only replacing the first two
// files of `compressor()` with bytes already in memory.
void bm_gravar_bytes_prontos(benchmark::State& estado) {
    const TPastaTemporaria pasta;
    std::string conteudos[2];
    for (int i = 0; i < 2; ++i) conteudos[i] = qlmr::conteudo_item(qlmr::compressor()[i]);
    for (auto _ : estado)
        for (int i = 0; i < 2; ++i)
            qlmr::substituir_arquivo(pasta / qlmr::compressor()[i].arquivo, conteudos[i]);
}
BENCHMARK(bm_gravar_bytes_prontos)->Unit(benchmark::kMicrosecond);

// Every round extracts into the same folder, so all rounds after the first write over files left
// by the previous one.
void bm_extrair_arquivos(benchmark::State& estado) {
    const TPastaTemporaria pasta;
    for (auto _ : estado)
        benchmark::DoNotOptimize(qlmr::extrair_arquivos(pasta.caminho().string()));
}
BENCHMARK(bm_extrair_arquivos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
