/*
 * Holds the table of the seven scrollbar slots, with each slot's field, button, label, style
 * property and style-file key, and converts between "#RRGGBB" text and colour values stored as
 * 0x00BBGGRR. html_para_cor and cor_para_html swap the byte order in opposite directions, so a
 * value read from a code is written back as the same six digits in upper case.
 */
#include "engine/cores.h"

namespace qlmr {

// The row order fixes the slot numbers: row 0 is slot 1, the face colour.
const std::array<TSlot, total_slots> tabela_slots{{
    {"c_01", "color_01", "ScrollBar Face Color:", "scrollbar-face-color", "c_01"},
    {"c_02", "color_02", "ScrollBar Highlight Color:", "scrollbar-highlight-color", "c_02"},
    {"c_03", "color_03", "ScrollBar 3dlight Color:", "scrollbar-3dlight-color", "c_03"},
    {"c_04", "color_04", "ScrollBar Darkshadow Color:", "scrollbar-darkshadow-color", "c_04"},
    {"c_05", "color_05", "ScrollBar Shadow Color:", "scrollbar-shadow-color", "c_05"},
    {"c_06", "color_06", "ScrollBar Arrow Color:", "scrollbar-arrow-color", "c_06"},
    {"c_07", "color_07", "ScrollBar Track Color:", "scrollbar-track-color", "c_07"},
}};

namespace {

// Returns -1 for any character that is not a hexadecimal digit, which both callers treat as
// invalid.
int valor_hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

TCor html_para_cor(std::string_view codigo) {
    // The first character stands for "#" whatever it is.
    std::string_view digitos = codigo.substr(codigo.empty() ? 0 : 1);
    if (digitos.size() != 6)
        throw erro_conversao("'" + std::string(codigo) + "' is not a valid integer value");
    TCor rgb = 0;
    for (char c : digitos) {
        int v = valor_hexa(c);
        if (v < 0)
            throw erro_conversao("'$" + std::string(digitos) + "' is not a valid integer value");
        // "#1A2B3C" builds rgb 0x1A2B3C, two characters per byte with red highest.
        rgb = rgb * 16 + static_cast<TCor>(v);
    }
    TCor vermelho = (rgb >> 16) & 0xFF, verde = (rgb >> 8) & 0xFF, azul = rgb & 0xFF;
    // Red moves to the low byte: 0x1A2B3C becomes 0x3C2B1A.
    return vermelho | (verde << 8) | (azul << 16);
}

std::string cor_para_html(TCor valor) {
    static constexpr char digitos[] = "0123456789ABCDEF";
    // Reverses html_para_cor: 0x3C2B1A gives red 0x1A, green 0x2B and blue 0x3C, so the text is
    // "1A2B3C".
    const TCor vermelho = valor & 0xFF, verde = (valor >> 8) & 0xFF, azul = (valor >> 16) & 0xFF;
    std::string texto;
    for (TCor byte : {vermelho, verde, azul}) {
        // Each byte is at most 0xFF, so both nibble indexes stay within the sixteen digits.
        texto += digitos[byte >> 4];
        texto += digitos[byte & 0xF];
    }
    return texto;
}

bool codigo_valido(std::string_view codigo) {
    // Unlike html_para_cor, the first character must really be "#" and the total length must be
    // exactly seven.
    if (codigo.size() != 7 || codigo[0] != '#') return false;
    for (char c : codigo.substr(1))
        if (valor_hexa(c) < 0) return false;
    return true;
}

}  // namespace qlmr
