#include "engine/bloco_estilo.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/erros.h"
#include "engine/linhas_pagina.h"
#include "platform/arquivos.h"

namespace qlmr {

namespace {

constexpr std::size_t linhas_bloco = 14;
constexpr std::string_view motivo_nul =
    "The page holds NUL bytes (UTF-16 or binary text) and was left untouched.";

using TLinhas = std::span<const std::string_view>;

// Only a to z are folded: the page's encoding is unknown, so other bytes must match as they are.
bool e_marcador(std::string_view linha) {
    const std::string_view marcador = linha_marcador;
    if (linha.size() != marcador.size()) return false;
    auto maiuscula = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < linha.size(); ++i)
        if (maiuscula(linha[i]) != maiuscula(marcador[i])) return false;
    return true;
}

bool carrega_bloco(TLinhas linhas) { return linhas.size() > 13 && e_marcador(linhas[0]); }

// The start line nearest to the end, with room for the 13 lines that belong to it.
std::size_t posicao_bloco(TLinhas linhas) {
    for (std::size_t i = linhas.size(); i-- > 0;) {
        if (linhas[i] != linha_inicio) continue;
        if (linhas.size() - i < linhas_bloco) throw erro_indice(texto_erro_indice(long(i)));
        return i;
    }
    throw erro_indice(texto_erro_indice(-1));
}

// The 14 lines, each ended by CR LF as the page is written.
std::string texto_bloco(const TCoresBarra& cores) {
    std::string texto =
        std::string(linha_inicio) + "\r\n</body>\r\n<STYLE type=\"text/css\">\r\nBODY {\r\n";
    for (int slot = 0; slot < total_slots; ++slot)
        texto += std::string(tabela_slots[slot].propriedade) + ":" + cores[slot] + ";\r\n";
    return texto + "}\r\n</STYLE>\r\n</html>\r\n";
}

void recusar_nul(const TLinhasPagina& pagina, const std::string& caminho) {
    if (pagina.contem_nul())
        throw erro_arquivo(texto_erro_abrir(caminho_completo(caminho), std::string(motivo_nul)));
}

// The page's lines outside the marker and the block, in order; all of them when there is none.
std::vector<TLinhas> corpo_sem_bloco(TLinhas linhas) {
    if (!carrega_bloco(linhas)) return {linhas};
    std::size_t inicio = posicao_bloco(linhas);
    return {linhas.subspan(1, inicio - 1), linhas.subspan(inicio + linhas_bloco)};
}

std::size_t tamanho_corpo(const std::vector<TLinhas>& corpo) {
    std::size_t total = 0;
    for (auto trecho : corpo) total += tamanho_linhas(trecho);
    return total;
}

// The page's new bytes: `antes`, the lines of `corpo` and `depois`, in one buffer.
TBytesGrandes montar_pagina(std::string_view antes, const std::vector<TLinhas>& corpo,
                            std::string_view depois) {
    TBytesGrandes saida(antes.size() + tamanho_corpo(corpo) + depois.size());
    char* destino = std::copy(antes.begin(), antes.end(), saida.data());
    for (auto trecho : corpo) destino = copiar_linhas(destino, trecho);
    std::copy(depois.begin(), depois.end(), destino);
    return saida;
}

// A code is written as given, but a line break or NUL inside it would split the block's lines,
// and a later removal would then take the wrong lines out of the page.
void recusar_codigos_partidos(const TCoresBarra& cores) {
    for (int slot = 0; slot < total_slots; ++slot)
        if (cores[slot].find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw erro_conversao(std::string("The code of ") + tabela_slots[slot].chave +
                                 " holds a line break or a NUL byte; the page was left untouched.");
}

void mostrar(TExibicao* exibicao, const std::string& pagina) {
    if (!exibicao) return;
    exibicao->navegar(pagina);
    exibicao->recarregar_editor(pagina);
}

}  // namespace

void gerar_estilos(const std::string& pagina, const TCoresBarra& cores, TExibicao* exibicao) {
    recusar_codigos_partidos(cores);
    TLinhasPagina lidas(pagina);
    recusar_nul(lidas, pagina);
    const bool tinha_bloco = carrega_bloco(lidas.linhas());
    const auto corpo = corpo_sem_bloco(lidas.linhas());
    const std::string marcador = std::string(linha_marcador) + "\r\n";
    const auto saida = montar_pagina(marcador, corpo, texto_bloco(cores));

    // The page without any block is the middle of the page with the new one.
    const std::string_view nova(saida.data(), saida.size());
    if (tinha_bloco) gravar_pagina(pagina, nova.substr(marcador.size(), tamanho_corpo(corpo)));
    gravar_pagina(pagina, nova);
    mostrar(exibicao, pagina);
}

void restaurar_pagina(const std::string& pagina, TExibicao* exibicao) {
    TLinhasPagina lidas(pagina);
    if (!carrega_bloco(lidas.linhas())) return;
    recusar_nul(lidas, pagina);
    const auto saida = montar_pagina("", corpo_sem_bloco(lidas.linhas()), "");
    gravar_pagina(pagina, std::string_view(saida.data(), saida.size()));
    mostrar(exibicao, pagina);
}

bool pagina_gerada(const std::string& pagina) {
    if (pagina.empty()) return false;
    // One small read answers it: a first line longer than the chunk is not the marker anyway.
    std::string inicio;
    try {
        inicio = ler_inicio_arquivo(pagina, 512);
    } catch (const std::system_error&) {
        return false;
    }
    if (inicio.find('\0') != std::string::npos) return false;
    auto linhas = dividir_linhas(inicio);
    return !linhas.empty() && e_marcador(linhas[0]);
}

}  // namespace qlmr
