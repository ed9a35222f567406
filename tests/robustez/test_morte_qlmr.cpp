// qlmr inserir -r killed at random moments: every page is found whole, never torn; pages written
// in place (each hard-linked to a second name) are whole once the interrupted writes are put back.
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "comum/executar_programa.h"
#include "comum/pasta_temporaria.h"

namespace qlmr::teste {
namespace {

namespace fs = std::filesystem;
using TArvore = std::map<std::string, std::string>;  // path under the root -> bytes

// Pages written in place are flushed to disk one by one (journal, its folder, the page), so that
// tree is smaller to keep the run short.
struct TEnsaio {
    bool ligadas;
    int paginas;
    int rodadas;
};
constexpr TEnsaio trocadas_pelo_nome{false, 300, 40};
constexpr TEnsaio gravadas_no_lugar{true, 48, 24};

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

TArvore arvore_original(int total_paginas) {
    TArvore arvore;
    for (int i = 0; i < total_paginas; ++i) {
        const std::string pasta =
            "site/secao" + std::to_string(i % 6) + "/sub" + std::to_string(i % 2);
        arvore[pasta + "/pagina" + std::to_string(i) + (i % 4 == 0 ? ".HTM" : ".html")] = pagina(i);
    }
    return arvore;
}

// The second name of a page, outside the folder qlmr walks, so each page is written once.
fs::path ligacao_de(const fs::path& raiz, const std::string& caminho) {
    std::string nome = caminho;
    std::replace(nome.begin(), nome.end(), '/', '_');
    return raiz / "ligacoes" / nome;
}

// With `ligadas`, every page gets a second hard link, so qlmr writes it in place.
void escrever_arvore(const fs::path& raiz, const TArvore& arvore, bool ligadas) {
    std::error_code erro;
    fs::remove_all(raiz / "site", erro);
    fs::remove_all(raiz / "ligacoes", erro);
    for (const auto& [caminho, bytes] : arvore) {
        fs::create_directories((raiz / caminho).parent_path());
        gravar((raiz / caminho).string(), bytes);
        if (!ligadas) continue;
        fs::create_directories(raiz / "ligacoes");
        fs::create_hard_link(raiz / caminho, ligacao_de(raiz, caminho));
    }
}

TArvore ler_arvore(const fs::path& raiz) {
    TArvore arvore;
    for (const auto& entrada : fs::recursive_directory_iterator(raiz / "site"))
        if (entrada.is_regular_file())
            arvore[fs::relative(entrada.path(), raiz).string()] = ler(entrada.path().string());
    return arvore;
}

// An in-place write keeps the page one file under both of its names.
void conferir_ligacoes(const fs::path& raiz, const TArvore& arvore, int rodada) {
    for (const auto& [caminho, bytes] : arvore) {
        std::error_code erro;
        EXPECT_TRUE(fs::equivalent(raiz / caminho, ligacao_de(raiz, caminho), erro))
            << "rodada " << rodada << ": ligação desfeita " << caminho;
    }
}

pid_t iniciar_qlmr(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), QLMR_BINARIO);
    return iniciar_programa(std::move(argumentos));
}

int executar_qlmr(const std::vector<std::string>& argumentos) {
    return esperar_programa(iniciar_qlmr(argumentos));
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

TEstadosAceitos preparar_estados(const fs::path& pasta, int paginas) {
    TEstadosAceitos estados{arvore_original(paginas), {}, {}};
    escrever_arvore(pasta, estados.original, false);
    EXPECT_EQ(executar_qlmr({"restaurar", "-r", (pasta / "site").string()}), 0);
    estados.sem_bloco = ler_arvore(pasta);
    escrever_arvore(pasta, estados.original, false);
    EXPECT_EQ(executar_qlmr(inserir(pasta, "2")), 0);
    estados.completa = ler_arvore(pasta);
    return estados;
}

// Pages left neither old nor new by a kill; only an in-place write can leave one, until put back.
int paginas_rasgadas(const TArvore& achada, const TEstadosAceitos& estados) {
    int rasgadas = 0;
    for (const auto& [caminho, bytes] : achada)
        if (estados.original.contains(caminho) && bytes != estados.original.at(caminho) &&
            bytes != estados.completa.at(caminho) && bytes != estados.sem_bloco.at(caminho))
            ++rasgadas;
    return rasgadas;
}

// What the next start of qlmr does first: one message on standard error per page put back.
int recuperar_como_no_inicio() {
    const TResultado resultado = executar_programa({QLMR_BINARIO, "--version"});
    EXPECT_EQ(resultado.codigo, 0) << resultado.erros;
    std::istringstream erros(resultado.erros);
    int mensagens = 0;
    for (std::string linha; std::getline(erros, linha);)
        if (linha.starts_with("qlmr: ")) ++mensagens;
    return mensagens;
}

int arquivos_em(const fs::path& pasta) {
    std::error_code erro;
    if (!fs::exists(pasta, erro)) return 0;
    int quantos = 0;
    for (const auto& entrada : fs::directory_iterator(pasta))
        if (entrada.is_regular_file()) ++quantos;
    return quantos;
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

// Journals and kept bytes of this test stay in its own folder.
class TEstadoDoTeste {
  public:
    explicit TEstadoDoTeste(const fs::path& pasta) : pasta_(pasta / "estado") {
        ::setenv("XDG_STATE_HOME", pasta_.c_str(), 1);
    }
    ~TEstadoDoTeste() { ::unsetenv("XDG_STATE_HOME"); }
    fs::path diarios() const { return pasta_ / "QLMR"; }
    fs::path guardadas() const { return pasta_ / "QLMR" / "guardadas"; }

  private:
    fs::path pasta_;
};

void matar_no_meio(const TEnsaio& ensaio) {
    const bool ligadas = ensaio.ligadas;
    const int rodadas = ensaio.rodadas;
    TPastaTemporaria pasta;
    const TEstadoDoTeste estado(pasta.caminho());
    const TEstadosAceitos estados = preparar_estados(pasta.caminho(), ensaio.paginas);
    ASSERT_NE(estados.completa, estados.original);

    // A whole run, timed, bounds the random moments of the kills.
    escrever_arvore(pasta.caminho(), estados.original, ligadas);
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(executar_qlmr(inserir(pasta.caminho(), "1")), 0);
    const auto duracao = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - inicio);
    if (ligadas) conferir_ligacoes(pasta.caminho(), estados.original, -1);

    const unsigned valor_semente = semente();
    SCOPED_TRACE("QLMR_SEMENTE=" + std::to_string(valor_semente));
    std::mt19937 sorteio(valor_semente);
    // A run that ends before its kill (the machine got faster, say, as other work stopped) moves
    // the later kills earlier; a few more rounds make up for it.
    long limite = duracao.count();
    int mortos_no_meio = 0, sobras = 0, rasgadas = 0, mensagens = 0, feitas = 0;
    for (; feitas < rodadas || (mortos_no_meio <= rodadas / 2 && feitas < 4 * rodadas); ++feitas) {
        const int rodada = feitas;
        escrever_arvore(pasta.caminho(), estados.original, ligadas);
        const pid_t filho = iniciar_qlmr(inserir(pasta.caminho(), rodada % 2 ? "1" : "4"));
        ASSERT_GT(filho, 0) << QLMR_BINARIO;
        dormir(std::chrono::microseconds(std::uniform_int_distribution<long>(0, limite)(sorteio)));
        kill(filho, SIGKILL);
        if (esperar_programa(filho) == -1)
            ++mortos_no_meio;
        else
            limite = limite * 3 / 4;
        if (ligadas) {
            rasgadas += paginas_rasgadas(ler_arvore(pasta.caminho()), estados);
            mensagens += recuperar_como_no_inicio();
            EXPECT_EQ(arquivos_em(estado.diarios()), 0) << "rodada " << rodada;
            conferir_ligacoes(pasta.caminho(), estados.original, rodada);
        }
        sobras += conferir_paginas(ler_arvore(pasta.caminho()), estados, rodada);
    }
    std::cout << (ligadas ? "páginas ligadas, gravadas no lugar" : "páginas trocadas pelo nome")
              << ": uma execução inteira: " << duracao.count()
              << " us; mortos no meio: " << mortos_no_meio << " de " << feitas
              << "; temporários deixados: " << sobras << "; rasgadas antes de repor: " << rasgadas
              << "; mensagens da reposição: " << mensagens
              << "; bytes guardados: " << arquivos_em(estado.guardadas()) << "\n";
    // The kills must really land mid-run, or the test proves nothing.
    EXPECT_GT(mortos_no_meio, rodadas / 4);

    // Running again over whatever a kill left finishes the work.
    ASSERT_EQ(executar_qlmr(inserir(pasta.caminho(), "2")), 0);
    TArvore final = ler_arvore(pasta.caminho());
    std::erase_if(final, [](const auto& item) { return temporario_do_gravador(item.first); });
    EXPECT_EQ(final, estados.completa);
    if (ligadas) conferir_ligacoes(pasta.caminho(), estados.original, rodadas);
}

TEST(morte_qlmr, paginas_ficam_inteiras_quando_o_processo_e_morto) {
    matar_no_meio(trocadas_pelo_nome);
}

TEST(morte_qlmr, paginas_gravadas_no_lugar_voltam_inteiras_depois_da_reposicao) {
    matar_no_meio(gravadas_no_lugar);
}

}  // namespace
}  // namespace qlmr::teste
