#pragma once
// Colour values as stored text: the old toolkit's colour names where a value has one, otherwise
// "$" and eight hexadecimal digits, so that stored settings stay readable and portable.
#include <string>
#include <string_view>

#include "platform/cor.h"

namespace qlmr {

// A system colour names the desktop's colour by its index in the low byte.
inline constexpr TCor marca_sistema = 0xFF000000;
inline constexpr bool cor_sistema(TCor cor) { return (cor & 0xFF000000) == marca_sistema; }

inline constexpr TCor clWindow = 0xFF000005;
inline constexpr TCor clInfoBk = 0xFF000018;

// "clRed", "clWindow", "clNone", ... or "$00FF0080".
std::string cor_para_texto(TCor cor);

// A colour name (any letter case), "$" with hexadecimal digits, or a decimal number.
// Throws erro_conversao for anything else.
TCor texto_para_cor(std::string_view texto);

// The name of a colour when it has one, empty otherwise.
std::string nome_da_cor(TCor cor);

}  // namespace qlmr
