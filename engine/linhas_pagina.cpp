/*
 * Splits page bytes into line views, sizes and copies lines back with CR LF endings, and reads and
 * writes whole page files. File-layer failures, caught as std::system_error, are rethrown as
 * erro_arquivo with the absolute path and the system's reason. Each write passes first through the
 * observer held in one namespace-level variable, so an observer that throws stops the file from
 * being replaced.
 */
#include "engine/linhas_pagina.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/erros.h"
#include "platform/arquivos.h"

namespace qlmr {

namespace {

TObservadorGravacao observador_atual;

// Position of the next `c` at or after `de`, or `fim`; memchr keeps the scan fast on big pages.
const char* proximo(const char* de, const char* fim, char c) {
    auto achado = static_cast<const char*>(std::memchr(de, c, static_cast<std::size_t>(fim - de)));
    return achado ? achado : fim;
}

std::string motivo(const std::system_error& erro) { return erro.code().message(); }

}  // namespace

TListaLinhas dividir_linhas(std::string_view bytes) {
    TListaLinhas linhas;
    // Room for lines of 32 bytes on average: growing by doubling would copy the list many times.
    linhas.reserve(bytes.size() / 32 + 16);
    const char* atual = bytes.data();
    const char* const fim = atual + bytes.size();
    // The next CR and the next LF are searched again only after the cursor passes them, so the
    // scan stays linear.
    const char* cr = proximo(atual, fim, '\r');
    const char* lf = proximo(atual, fim, '\n');
    while (atual < fim) {
        if (cr < atual) cr = proximo(atual, fim, '\r');
        if (lf < atual) lf = proximo(atual, fim, '\n');
        // The nearer break ends the line; for "a\r\nb", cr is 1 and lf is 2, so the line is "a"
        // and the cursor moves past both bytes to 3.
        const char* quebra = std::min(cr, lf);
        linhas.emplace_back(atual, static_cast<std::size_t>(quebra - atual));
        if (quebra == fim) break;
        atual = quebra + ((quebra == cr && quebra + 1 == lf) ? 2 : 1);
    }
    return linhas;
}

std::size_t tamanho_linhas(std::span<const std::string_view> linhas) {
    // Two CR LF bytes per line plus the line lengths; lines "ab" and "" take 4 + 2 + 0 = 6.
    std::size_t total = 2 * linhas.size();
    for (auto linha : linhas) total += linha.size();
    return total;
}

char* copiar_linhas(char* destino, std::span<const std::string_view> linhas) {
    for (std::size_t i = 0; i < linhas.size();) {
        const char* inicio = linhas[i].data();
        const char* fim = inicio + linhas[i].size();
        // The run grows while the next line starts just after a CR LF that follows the current end
        // in the source text, so the run's inner breaks are copied with it.
        for (++i;
             i < linhas.size() && linhas[i].data() == fim + 2 && fim[0] == '\r' && fim[1] == '\n';
             ++i)
            fim = linhas[i].data() + linhas[i].size();
        const auto tamanho = static_cast<std::size_t>(fim - inicio);
        if (tamanho) std::memcpy(destino, inicio, tamanho);
        destino += tamanho;
        *destino++ = '\r';
        *destino++ = '\n';
    }
    return destino;
}

TBytesGrandes ler_pagina(const std::string& caminho) {
    try {
        return ler_arquivo_grande(caminho);
    } catch (const std::system_error& erro) {
        throw erro_arquivo(texto_erro_abrir(caminho_completo(caminho), motivo(erro)));
    }
}

void gravar_pagina(const std::string& caminho, std::string_view bytes) {
    try {
        if (observador_atual) observador_atual(caminho, bytes);
        substituir_arquivo(caminho, bytes);
    } catch (const std::system_error& erro) {
        throw erro_arquivo(texto_erro_criar(caminho_completo(caminho), motivo(erro)));
    }
}

std::string caminho_completo(const std::string& caminho) {
    std::error_code erro;
    // The error_code overload does not throw; on failure the path is shown as given.
    auto completo = std::filesystem::absolute(caminho, erro);
    return erro ? caminho : completo.string();
}

void observar_gravacoes(TObservadorGravacao observador) {
    observador_atual = std::move(observador);
}

}  // namespace qlmr
