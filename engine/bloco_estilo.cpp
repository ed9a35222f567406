#include "engine/bloco_estilo.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/bloco_moderno.h"
#include "engine/erros.h"
#include "engine/linhas_pagina.h"

namespace qlmr {

namespace {

constexpr std::size_t linhas_bloco = 14;
constexpr std::string_view motivo_nul =
    "The page holds NUL bytes (UTF-16 or binary text) and was left untouched.";

using TLinhas = std::span<const std::string_view>;

bool carrega_bloco(TLinhas linhas) { return linhas.size() > 13 && comeca_com_marcador(linhas[0]); }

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

std::string_view vista(const TBytesGrandes& bytes) { return {bytes.data(), bytes.size()}; }

void recusar_nul(std::string_view bytes, const std::string& caminho) {
    if (std::memchr(bytes.data(), 0, bytes.size()))
        throw erro_arquivo(texto_erro_abrir(caminho_completo(caminho), std::string(motivo_nul)));
}

// The page's lines when it opens with the marker line; none otherwise, so that a page without
// the classic block is not cut into lines for nothing.
TListaLinhas linhas_se_classica(std::string_view bytes) {
    return comeca_com_marcador(bytes) ? dividir_linhas(bytes) : TListaLinhas{};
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

// The page written once, unless it would stay as it is.
bool gravar_se_mudou(const std::string& pagina, std::string_view original, std::string_view nova) {
    if (nova == original) return false;
    gravar_pagina(pagina, nova);
    return true;
}

// The page without its modern block (or blocks, when one was pasted twice), byte for byte, and
// the lines of what remains when that opens with the marker line. The modern block comes out
// first: its lines could otherwise make a short page that opens with the marker line look like
// one carrying the classic block.
struct TSemModerno {
    std::vector<TTrechoBloco> blocos;
    TBytesGrandes copia;
    std::string_view resto;
    TListaLinhas linhas;  // views into `resto`
};

TSemModerno sem_moderno(std::string_view original) {
    TSemModerno pagina{achar_blocos_modernos(original), {}, original, {}};
    if (!pagina.blocos.empty()) {
        pagina.copia = sem_blocos_modernos(original, pagina.blocos);
        pagina.resto = vista(pagina.copia);
    }
    pagina.linhas = linhas_se_classica(pagina.resto);
    return pagina;
}

// The classic insertion into the page without a modern block: an earlier classic block gives
// way to the new one, and the page is written once, so a failed write leaves it as it was.
bool gerar_classico(const std::string& pagina, std::string_view original,
                    const TCoresBarra& cores) {
    const auto sem = sem_moderno(original);
    const auto linhas = dividir_linhas(sem.resto);
    const auto corpo = corpo_sem_bloco(linhas);
    const auto saida =
        montar_pagina(std::string(linha_marcador) + "\r\n", corpo, texto_bloco(cores));
    return gravar_se_mudou(pagina, original, vista(saida));
}

// A classic block comes out as restaurar_pagina takes it out; the modern block goes where the
// earlier one stood (else before </head>), and the page is written once.
bool gerar_moderno(const std::string& pagina, std::string_view original, const TCoresBarra& cores) {
    const auto sem = sem_moderno(original);
    if (!carrega_bloco(sem.linhas)) {
        const std::size_t lugar =
            sem.blocos.empty() ? posicao_bloco_moderno(sem.resto) : sem.blocos.front().inicio;
        return gravar_se_mudou(pagina, original, vista(com_bloco_moderno(sem.resto, lugar, cores)));
    }
    const auto sem_classico = montar_pagina("", corpo_sem_bloco(sem.linhas), "");
    const std::string_view resto = vista(sem_classico);
    return gravar_se_mudou(pagina, original,
                           vista(com_bloco_moderno(resto, posicao_bloco_moderno(resto), cores)));
}

// A broken modern block is named with the page, as the other refusals are.
template <class F>
bool com_pagina(const std::string& pagina, F&& operacao) {
    try {
        return operacao();
    } catch (const erro_bloco_partido& erro) {
        throw erro_arquivo(texto_erro_abrir(caminho_completo(pagina), erro.what()));
    }
}

}  // namespace

bool gerar_estilos(const std::string& pagina, const TCoresBarra& cores, TExibicao* exibicao,
                   TFormato formato) {
    recusar_codigos_partidos(cores);
    const auto lidos = ler_pagina(pagina);
    const std::string_view original = vista(lidos);
    recusar_nul(original, pagina);
    const bool gravou = com_pagina(pagina, [&] {
        return formato == TFormato::moderno ? gerar_moderno(pagina, original, cores)
                                            : gerar_classico(pagina, original, cores);
    });
    if (gravou) anotar_formato(pagina, formato);
    mostrar(exibicao, pagina);
    return gravou;
}

bool restaurar_pagina(const std::string& pagina, TExibicao* exibicao) {
    const auto lidos = ler_pagina(pagina);
    const std::string_view original = vista(lidos);
    const bool gravou = com_pagina(pagina, [&] {
        const auto sem = sem_moderno(original);
        const bool classico = carrega_bloco(sem.linhas);
        if (!classico && sem.blocos.empty()) return false;
        recusar_nul(original, pagina);
        if (!classico) return gravar_se_mudou(pagina, original, sem.resto);
        const auto saida = montar_pagina("", corpo_sem_bloco(sem.linhas), "");
        return gravar_se_mudou(pagina, original, vista(saida));
    });
    if (gravou) {
        anotar_formato(pagina, std::nullopt);
        mostrar(exibicao, pagina);
    }
    return gravou;
}

bool pagina_gerada(const std::string& pagina) { return formato_pagina(pagina).has_value(); }

}  // namespace qlmr
