// qlmr inserir -r killed at random moments: every page is found whole, never torn.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

extern char** environ;

namespace qlmr::teste {
namespace {

namespace fs = std::filesystem;
using TArvore = std::map<std::string, std::string>;  // path under the root -> bytes

constexpr int total_paginas = 300;
constexpr int rodadas = 40;

const std::vector<std::string> codigos = {"-c", "1=#FF0000", "-c", "4=#003366", "-c", "7=#000080"};

// Pages of a few kilobytes in every line-break style; one in five already carries a block, so
// the replacement (written twice) is killed too.
std::string pagina(int numero) {
    static const char* quebras[] = {"\r\n", "\n", "\r"};
    const char* quebra = quebras[numero % 3];
    std::string texto;
    if (numero % 5 == 0) texto += std::string("<! Gerado por Quilmaro Profissional") + quebra;
    texto += std::string("<html><body>") + quebra;
    for (int linha = 0; linha < 40 + numero % 60; ++linha)
        texto += "<p>pagina " + std::to_string(numero) + " linha " + std::to_string(linha) +
                 " com algum texto para encher</p>" + quebra;
    if (numero % 5 == 0) {
        texto += std::string("<! InicioCodigo") + quebra;
        for (int linha = 0; linha < 13; ++linha) texto += std::string("velho") + quebra;
    }
    if (numero % 7 != 0) texto += std::string("</body></html>") + quebra;
    return texto;
}

TArvore arvore_original() {
    TArvore arvore;
    for (int i = 0; i < total_paginas; ++i) {
        const std::string pasta =
            "site/secao" + std::to_string(i % 6) + "/sub" + std::to_string(i % 2);
        arvore[pasta + "/pagina" + std::to_string(i) + (i % 4 == 0 ? ".HTM" : ".html")] = pagina(i);
    }
    return arvore;
}

void escrever_arvore(const fs::path& raiz, const TArvore& arvore) {
    std::error_code erro;
    fs::remove_all(raiz, erro);
    for (const auto& [caminho, bytes] : arvore) {
        fs::create_directories((raiz / caminho).parent_path());
        gravar((raiz / caminho).string(), bytes);
    }
}

TArvore ler_arvore(const fs::path& raiz) {
    TArvore arvore;
    for (const auto& entrada : fs::recursive_directory_iterator(raiz))
        if (entrada.is_regular_file())
            arvore[fs::relative(entrada.path(), raiz).string()] = ler(entrada.path().string());
    return arvore;
}

pid_t iniciar_qlmr(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), QLMR_BINARIO);
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_t filho = -1;
    const int erro = posix_spawn(&filho, QLMR_BINARIO, &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    EXPECT_EQ(erro, 0) << QLMR_BINARIO;
    return filho;
}

int esperar(pid_t filho) {
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

int executar_qlmr(const std::vector<std::string>& argumentos) {
    return esperar(iniciar_qlmr(argumentos));
}

std::vector<std::string> inserir(const fs::path& raiz, const std::string& trabalhos) {
    std::vector<std::string> argumentos{"inserir", "-r", "-j", trabalhos};
    argumentos.insert(argumentos.end(), codigos.begin(), codigos.end());
    argumentos.push_back((raiz / "site").string());
    return argumentos;
}

// What a page may be once the writer is gone: as it was, complete with the new block, or (for a
// page that had a block) between the two writes of a replacement, without any block.
struct TEstadosAceitos {
    TArvore original, completa, sem_bloco;
};

TEstadosAceitos preparar_estados(const fs::path& pasta) {
    TEstadosAceitos estados{arvore_original(), {}, {}};
    escrever_arvore(pasta, estados.original);
    EXPECT_EQ(executar_qlmr({"restaurar", "-r", (pasta / "site").string()}), 0);
    estados.sem_bloco = ler_arvore(pasta);
    escrever_arvore(pasta, estados.original);
    EXPECT_EQ(executar_qlmr(inserir(pasta, "2")), 0);
    estados.completa = ler_arvore(pasta);
    return estados;
}

bool temporario_do_gravador(const std::string& caminho) {
    return fs::path(caminho).filename().string().starts_with(".qlmr-");
}

// Returns how many temporary files a killed writer left behind (hidden, never taken for pages).
int conferir_paginas(const TArvore& achada, const TEstadosAceitos& estados, int rodada) {
    int sobras = 0;
    for (const auto& [caminho, bytes] : achada) {
        if (temporario_do_gravador(caminho)) {
            ++sobras;
            continue;
        }
        EXPECT_TRUE(estados.original.contains(caminho)) << "rodada " << rodada << ": " << caminho;
        if (!estados.original.contains(caminho)) continue;
        const bool inteira = bytes == estados.original.at(caminho) ||
                             bytes == estados.completa.at(caminho) ||
                             bytes == estados.sem_bloco.at(caminho);
        EXPECT_TRUE(inteira) << "rodada " << rodada << ": página rasgada " << caminho;
    }
    EXPECT_EQ(achada.size() - sobras, estados.original.size()) << "rodada " << rodada;
    return sobras;
}

void dormir(std::chrono::microseconds tempo) {
    const timespec pausa{static_cast<time_t>(tempo.count() / 1000000),
                         static_cast<long>(tempo.count() % 1000000) * 1000};
    nanosleep(&pausa, nullptr);
}

unsigned semente() {
    if (const char* dada = std::getenv("QLMR_SEMENTE")) return std::strtoul(dada, nullptr, 10);
    return std::random_device{}();
}

TEST(morte_qlmr, paginas_ficam_inteiras_quando_o_processo_e_morto) {
    TPastaTemporaria pasta;
    const TEstadosAceitos estados = preparar_estados(pasta.caminho());
    ASSERT_NE(estados.completa, estados.original);

    // A whole run, timed, bounds the random moments of the kills.
    escrever_arvore(pasta.caminho(), estados.original);
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(executar_qlmr(inserir(pasta.caminho(), "1")), 0);
    const auto duracao = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - inicio);

    const unsigned valor_semente = semente();
    SCOPED_TRACE("QLMR_SEMENTE=" + std::to_string(valor_semente));
    std::mt19937 sorteio(valor_semente);
    std::uniform_int_distribution<long> momento(0, duracao.count());
    int mortos_no_meio = 0, sobras = 0;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        escrever_arvore(pasta.caminho(), estados.original);
        const pid_t filho = iniciar_qlmr(inserir(pasta.caminho(), rodada % 2 ? "1" : "4"));
        dormir(std::chrono::microseconds(momento(sorteio)));
        kill(filho, SIGKILL);
        if (esperar(filho) == -1) ++mortos_no_meio;
        sobras += conferir_paginas(ler_arvore(pasta.caminho()), estados, rodada);
    }
    std::cout << "uma execução inteira: " << duracao.count()
              << " us; mortos no meio: " << mortos_no_meio << " de " << rodadas
              << "; temporários deixados: " << sobras << "\n";
    // The kills must really land mid-run, or the test proves nothing.
    EXPECT_GT(mortos_no_meio, rodadas / 4);

    // Running again over whatever a kill left finishes the work.
    ASSERT_EQ(executar_qlmr(inserir(pasta.caminho(), "2")), 0);
    TArvore final = ler_arvore(pasta.caminho());
    std::erase_if(final, [](const auto& item) { return temporario_do_gravador(item.first); });
    EXPECT_EQ(final, estados.completa);
}

}  // namespace
}  // namespace qlmr::teste
