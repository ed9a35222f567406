#pragma once
// The seven scrollbar slots, colour codes (#RRGGBB) and colour values (0x00BBGGRR).
#include <array>
#include <string>
#include <string_view>

#include "platform/cor.h"

namespace qlmr {

inline constexpr int total_slots = 7;

struct TSlot {
    const char* campo;        // code field: "c_01"
    const char* botao;        // colour button: "color_01"
    const char* rotulo;       // label left of the field
    const char* propriedade;  // style property: "scrollbar-face-color"
    const char* chave;        // style file key: "c_01"
};

// Slot N (1..7) is tabela_slots[N - 1]. (Not "slots": Qt takes that word.)
extern const std::array<TSlot, total_slots> tabela_slots;

// The seven code texts of one colour choice, slot 1 first, carried unchanged.
using TCoresBarra = std::array<std::string, total_slots>;

// Code of exactly 7 characters; the first is not looked at. Throws erro_conversao.
TCor html_para_cor(std::string_view codigo);

// Plain colour 0x00BBGGRR -> "RRGGBB" (no "#").
std::string cor_para_html(TCor valor);

// True for "#" followed by six hexadecimal digits.
bool codigo_valido(std::string_view codigo);

}  // namespace qlmr
