// Folder search over 50,000 entries against a bare readdir walk of the same tree (baseline).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "platform/busca_arquivos.h"

namespace {

namespace fs = std::filesystem;

// Ten folders of 5,000 entries each, half of them pages; made once, removed at exit.
const std::string& arvore() {
    // The folder is a function-local static, so it is made on the first call, outlives every
    // benchmark in the run and is removed only at program exit; the lambda below fills it on that
    // first call and never again.
    static const qlmr::teste::TPastaTemporaria pasta_temporaria;
    static const std::string raiz = [] {
        const std::string pasta = pasta_temporaria.caminho().string();
        for (int p = 0; p < 10; ++p) {
            const std::string sub = pasta + "/pasta" + std::to_string(p);
            fs::create_directory(sub);
            for (int i = 0; i < 5000; ++i) {
                const std::string nome = sub + "/" + std::to_string(i) + (i % 2 ? ".htm" : ".txt");
                // Each file is created empty and closed at once, so the cost being measured is
                // directory entries, not contents; odd `i` gives `.htm` and even gives `.txt`, so
                // each folder holds 2,500 of each.
                close(open(nome.c_str(), O_CREAT | O_WRONLY, 0644));
            }
        }
        return pasta;
    }();
    return raiz;
}

// Iterative depth-first walk over an explicit stack of paths; it counts every entry `readdir`
// returns, "." and ".." included, so this tree gives 12 at the root plus 5,002 in each of ten
// folders, 50,032 in all.
long percorrer(const std::string& pasta) {
    long entradas = 0;
    std::vector<std::string> pendentes{pasta};
    while (!pendentes.empty()) {
        const std::string atual = pendentes.back();
        pendentes.pop_back();
        DIR* d = opendir(atual.c_str());
        // A folder that fails to open leaves `d` null, yields no entries and is then skipped
        // rather than treated as an error.
        while (const dirent* e = d ? readdir(d) : nullptr) {
            ++entradas;
            // Only entries whose `d_type` is `DT_DIR` are descended, and names starting with '.'
            // are skipped, which keeps "." and ".." from looping.
            if (e->d_type == DT_DIR && e->d_name[0] != '.')
                pendentes.push_back(atual + "/" + e->d_name);
        }
        if (d) closedir(d);
    }
    return entradas;
}

void bm_readdir_puro(benchmark::State& estado) {
    const std::string& raiz = arvore();
    for (auto _ : estado) benchmark::DoNotOptimize(percorrer(raiz));
}
BENCHMARK(bm_readdir_puro)->Unit(benchmark::kMillisecond);

void bm_busca_arquivos(benchmark::State& estado) {
    qlmr::TBuscaArquivos busca;
    busca.raiz = arvore();
    long achados = 0, entradas = 0;
    busca.ao_ler_entrada = [&] { ++entradas; };
    busca.ao_encontrar = [&](const std::string&) { ++achados; };
    for (auto _ : estado) {
        // Reset each round so the "achados" counter reports the finds of a single run, not the sum
        // of all rounds.
        achados = 0;
        busca.executar();
        benchmark::DoNotOptimize(achados);
    }
    estado.counters["achados"] = static_cast<double>(achados);
}
BENCHMARK(bm_busca_arquivos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
