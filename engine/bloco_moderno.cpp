/*
 * Works on a page's raw bytes to find, remove and insert the modern marked block; reading and
 * writing files happens elsewhere. achar_blocos_modernos finds each pair of start and end markers,
 * sem_blocos_modernos cuts those ranges out, and com_bloco_moderno splices in the text of
 * texto_bloco_moderno at the spot posicao_bloco_moderno picks, in the line break the page already
 * uses. Text is matched byte for byte, with only A to Z folded for case.
 */
#include "engine/bloco_moderno.h"

#include <algorithm>
#include <cstring>

#include "engine/css_barra.h"

namespace qlmr {

namespace {

constexpr auto nenhuma = std::string_view::npos;

// Only A to Z are folded: the page's encoding is unknown, so other bytes must match as they are.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Whether `bytes` holds `palavra` (lower case) at `pos`, letters compared without case.
bool tem_em(std::string_view bytes, std::size_t pos, std::string_view palavra) {
    // Every call here passes a pos no larger than bytes.size(), so this subtraction does not wrap.
    if (bytes.size() - pos < palavra.size()) return false;
    for (std::size_t i = 0; i < palavra.size(); ++i)
        if (minuscula(bytes[pos + i]) != palavra[i]) return false;
    return true;
}

// `<body` as a tag name, not the start of a longer one such as `<bodytext>`.
bool abre_body(std::string_view bytes, std::size_t pos) {
    if (!tem_em(bytes, pos, "<body")) return false;
    const std::size_t depois = pos + 5;
    // The end of the bytes also counts as a boundary, so "<body>" and "<body class" match and
    // "<bodytext>" does not.
    return depois == bytes.size() || std::string_view(" \t\n\r\f/>").find(bytes[depois]) != nenhuma;
}

// memchr and memmem keep these scans fast on pages of many megabytes.
std::size_t achar_byte(std::string_view bytes, char c, std::size_t de = 0) {
    // A start at or past the end finds nothing, which keeps the pointer arithmetic below in range.
    if (de >= bytes.size()) return nenhuma;
    const void* achado = std::memchr(bytes.data() + de, c, bytes.size() - de);
    return achado ? std::size_t(static_cast<const char*>(achado) - bytes.data()) : nenhuma;
}

std::size_t achar_texto(std::string_view bytes, std::string_view texto, std::size_t de) {
    if (de >= bytes.size()) return nenhuma;
    // memmem is a GNU and BSD extension rather than standard C++, so this needs a C library that
    // provides it.
    const void* achado = ::memmem(bytes.data() + de, bytes.size() - de, texto.data(), texto.size());
    return achado ? std::size_t(static_cast<const char*>(achado) - bytes.data()) : nenhuma;
}

TBytesGrandes juntar(std::string_view antes, std::string_view meio, std::string_view depois) {
    TBytesGrandes saida(antes.size() + meio.size() + depois.size());
    char* destino = std::copy(antes.begin(), antes.end(), saida.data());
    destino = std::copy(meio.begin(), meio.end(), destino);
    std::copy(depois.begin(), depois.end(), destino);
    return saida;
}

}  // namespace

bool comeca_sem_caixa(std::string_view bytes, std::string_view minusculas) {
    return tem_em(bytes, 0, minusculas);
}

std::string_view quebra_pagina(std::string_view bytes) {
    const std::size_t lf = achar_byte(bytes, '\n');
    // Looks for a CR only before the first LF. "a\r\nb" gives lf 2 and cr 1, so CR LF; "a\rb\n"
    // gives cr 1 and lf 3, so CR; with no LF the whole page is searched.
    const std::size_t cr = achar_byte(bytes.substr(0, lf), '\r');
    if (cr == nenhuma) return "\n";
    return cr + 1 == lf ? "\r\n" : "\r";
}

std::size_t posicao_bloco_moderno(std::string_view bytes) {
    std::size_t body = nenhuma;
    // Every '<' is tried. The first </head> wins at once, even after a <body, and the first <body
    // is kept for use only when no </head> appears anywhere.
    for (std::size_t pos = achar_byte(bytes, '<'); pos != nenhuma;
         pos = achar_byte(bytes, '<', pos + 1)) {
        if (tem_em(bytes, pos, "</head>")) return pos;
        if (body == nenhuma && abre_body(bytes, pos)) body = pos;
    }
    return body != nenhuma ? body : bytes.size();
}

std::string texto_bloco_moderno(const TCoresBarra& cores, std::string_view quebra) {
    // The block is built with LF line ends and converted to the page's break in the loop below.
    std::string linhas = std::string(marca_inicio_moderno) + "\n<style>\n" + css_moderno(cores);
    // The classic declarations too, for the old engines that read only those.
    linhas += "html {\n";
    for (int slot = 0; slot < total_slots; ++slot)
        linhas += std::string(tabela_slots[slot].propriedade) + ":" + cores[slot] + ";\n";
    linhas += "}\n</style>\n" + std::string(marca_fim_moderno) + "\n";

    std::string texto;
    // An extra sixteenth covers the growth when each LF becomes CR LF.
    texto.reserve(linhas.size() + linhas.size() / 16);
    for (char c : linhas)
        if (c == '\n')
            texto += quebra;
        else
            texto += c;
    return texto;
}

std::vector<TTrechoBloco> achar_blocos_modernos(std::string_view bytes) {
    std::vector<TTrechoBloco> blocos;
    // Each next search starts at the end of the block just found, so blocks never overlap and each
    // end marker goes with the nearest start marker before it.
    for (std::size_t inicio = achar_texto(bytes, marca_inicio_moderno, 0); inicio != nenhuma;
         inicio = achar_texto(bytes, marca_inicio_moderno, blocos.back().fim)) {
        const std::size_t marca_fim =
            achar_texto(bytes, marca_fim_moderno, inicio + marca_inicio_moderno.size());
        if (marca_fim == nenhuma)
            throw erro_bloco_partido(
                "The page holds the start of the Quilmaro Profissional block without its end and "
                "was left untouched.");
        std::size_t fim = marca_fim + marca_fim_moderno.size();
        // One line break after the end marker belongs to the block, CR LF or a single LF or CR, so
        // removal gives back the bytes as they were before insertion.
        if (bytes.substr(fim, 2) == "\r\n")
            fim += 2;
        else if (fim < bytes.size() && (bytes[fim] == '\n' || bytes[fim] == '\r'))
            fim += 1;
        blocos.push_back({inicio, fim});
    }
    return blocos;
}

TBytesGrandes sem_blocos_modernos(std::string_view bytes, const std::vector<TTrechoBloco>& blocos) {
    std::size_t tamanho = bytes.size();
    // Blocks are in order and do not overlap, so subtracting their lengths gives the exact output
    // size.
    for (const TTrechoBloco& bloco : blocos) tamanho -= bloco.fim - bloco.inicio;
    TBytesGrandes saida(tamanho);
    char* destino = saida.data();
    std::size_t de = 0;
    for (const TTrechoBloco& bloco : blocos) {
        // Copies the gap before each block and skips the block itself.
        destino = std::copy(bytes.begin() + de, bytes.begin() + bloco.inicio, destino);
        de = bloco.fim;
    }
    std::copy(bytes.begin() + de, bytes.end(), destino);
    return saida;
}

TBytesGrandes com_bloco_moderno(std::string_view bytes, std::size_t lugar,
                                const TCoresBarra& cores) {
    // The line break is taken from the whole page, so lines before the insertion point decide it
    // too.
    return juntar(bytes.substr(0, lugar), texto_bloco_moderno(cores, quebra_pagina(bytes)),
                  bytes.substr(lugar));
}

}  // namespace qlmr
