#include "engine/bloco_estilo.h"

#include <array>
#include <optional>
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

std::array<std::string, linhas_bloco> montar_bloco(const TCoresBarra& cores) {
    std::array<std::string, linhas_bloco> bloco{linha_inicio, "</body>",
                                                "<STYLE type=\"text/css\">", "BODY {"};
    for (int slot = 0; slot < total_slots; ++slot)
        bloco[4 + slot] = std::string(tabela_slots[slot].propriedade) + ":" + cores[slot] + ";";
    bloco[11] = "}";
    bloco[12] = "</STYLE>";
    bloco[13] = "</html>";
    return bloco;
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

void acrescentar_corpo(std::string& saida, const std::vector<TLinhas>& corpo) {
    for (auto trecho : corpo) acrescentar_linhas(saida, trecho);
}

void mostrar(TExibicao* exibicao, const std::string& pagina) {
    if (!exibicao) return;
    exibicao->navegar(pagina);
    exibicao->recarregar_editor(pagina);
}

}  // namespace

void gerar_estilos(const std::string& pagina, const TCoresBarra& cores, TExibicao* exibicao) {
    TLinhasPagina lidas(pagina);
    recusar_nul(lidas, pagina);
    const bool tinha_bloco = carrega_bloco(lidas.linhas());
    const auto corpo = corpo_sem_bloco(lidas.linhas());
    const auto bloco = montar_bloco(cores);
    const std::array<std::string_view, linhas_bloco> linhas_novas{
        bloco[0], bloco[1], bloco[2], bloco[3],  bloco[4],  bloco[5],  bloco[6],
        bloco[7], bloco[8], bloco[9], bloco[10], bloco[11], bloco[12], bloco[13]};

    // One buffer: the page without any block is the middle of the page with the new one.
    const std::string_view marcador[] = {linha_marcador};
    std::string saida;
    saida.reserve(tamanho_linhas(marcador) + tamanho_corpo(corpo) + tamanho_linhas(linhas_novas));
    acrescentar_linhas(saida, marcador);
    const std::size_t inicio_corpo = saida.size();
    acrescentar_corpo(saida, corpo);
    const std::size_t fim_corpo = saida.size();
    acrescentar_linhas(saida, linhas_novas);

    if (tinha_bloco)
        gravar_pagina(pagina,
                      std::string_view(saida).substr(inicio_corpo, fim_corpo - inicio_corpo));
    gravar_pagina(pagina, saida);
    mostrar(exibicao, pagina);
}

void restaurar_pagina(const std::string& pagina, TExibicao* exibicao) {
    TLinhasPagina lidas(pagina);
    if (!carrega_bloco(lidas.linhas())) return;
    recusar_nul(lidas, pagina);
    const auto corpo = corpo_sem_bloco(lidas.linhas());
    std::string saida;
    saida.reserve(tamanho_corpo(corpo));
    acrescentar_corpo(saida, corpo);
    gravar_pagina(pagina, saida);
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
