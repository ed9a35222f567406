// A writer killed at any moment leaves a whole page behind, never a torn one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;

TCoresBarra cores(const std::string& codigo) {
    TCoresBarra todas;
    todas.fill(codigo);
    return todas;
}

std::string pagina_grande() {
    std::string texto;
    for (int i = 0; i < 40000; ++i) texto += "<p>linha " + std::to_string(i) + " do texto</p>\n";
    return texto;
}

// The leftovers of killed writers, removed so the next round starts clean.
int recolher_temporarios(const TPastaTemporaria& pasta) {
    int achados = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.caminho())) {
        if (!entrada.path().filename().string().starts_with(".qlmr-")) continue;
        std::filesystem::remove(entrada.path());
        ++achados;
    }
    return achados;
}

TEST(queda_do_gravador, pagina_sempre_inteira) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "p.html";
    gravar(pagina, pagina_grande());

    // Every whole state a writer can leave: each colour set, and the page between the two
    // writes of a replacement, without any block.
    std::map<std::string, std::string> estados;
    restaurar_pagina(pagina);
    gerar_estilos(pagina, cores("#0000AA"));
    estados[ler(pagina)] = "azul";
    gerar_estilos(pagina, cores("#AA0000"));
    estados[ler(pagina)] = "vermelho";
    restaurar_pagina(pagina);
    estados[ler(pagina)] = "sem bloco";

    // Kills land anywhere within a few rewrites, however busy the machine is.
    const auto inicio = std::chrono::steady_clock::now();
    for (const char* codigo : {"#0000AA", "#AA0000", "#0000AA"})
        gerar_estilos(pagina, cores(codigo));
    const auto ciclo = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - inicio)
                           .count();
    std::mt19937 sorteio(20261217);
    std::uniform_int_distribution<long> espera(0, 2 * ciclo);
    std::map<std::string, int> vistos;
    int temporarios = 0;
    for (int rodada = 0; rodada < 50; ++rodada) {
        pid_t filho = ::fork();
        if (filho == 0) {
            for (bool azul = true;; azul = !azul)
                gerar_estilos(pagina, cores(azul ? "#0000AA" : "#AA0000"));
        }
        ::usleep(useconds_t(espera(sorteio)));
        ::kill(filho, SIGKILL);
        ::waitpid(filho, nullptr, 0);

        auto estado = estados.find(ler(pagina));
        ASSERT_NE(estado, estados.end()) << "torn page after round " << rodada;
        ++vistos[estado->second];
        const int deixados = recolher_temporarios(pasta);
        EXPECT_LE(deixados, 1) << "round " << rodada;
        temporarios += deixados;
    }
    for (const auto& [nome, vezes] : vistos) std::printf("%s: %d\n", nome.c_str(), vezes);
    std::printf("temporary files left by killed writers: %d\n", temporarios);
    EXPECT_GE(vistos.size(), 2u) << "the kills all landed at the same moment";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), {}), 1);
}

}  // namespace
}  // namespace qlmr
