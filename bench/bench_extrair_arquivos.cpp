// Writing the carried files out, against writing the same bytes already unpacked (baseline).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/arquivos.h"
#include "resources/compressor.h"

namespace {

namespace fs = std::filesystem;

std::string pasta_temporaria() {
    std::string modelo = (fs::temp_directory_path() / "qlmr-bench-XXXXXX").string();
    return mkdtemp(modelo.data());
}

void bm_gravar_bytes_prontos(benchmark::State& estado) {
    const std::string pasta = pasta_temporaria();
    std::string conteudos[2];
    for (int i = 0; i < 2; ++i) conteudos[i] = qlmr::conteudo_item(qlmr::compressor()[i]);
    for (auto _ : estado)
        for (int i = 0; i < 2; ++i)
            qlmr::substituir_arquivo(pasta + "/" + qlmr::compressor()[i].arquivo, conteudos[i]);
    fs::remove_all(pasta);
}
BENCHMARK(bm_gravar_bytes_prontos)->Unit(benchmark::kMicrosecond);

void bm_extrair_arquivos(benchmark::State& estado) {
    const std::string pasta = pasta_temporaria();
    for (auto _ : estado) benchmark::DoNotOptimize(qlmr::extrair_arquivos(pasta));
    fs::remove_all(pasta);
}
BENCHMARK(bm_extrair_arquivos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
