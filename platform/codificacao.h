#pragma once
// Keyed text encoding of stored values: hides codes from a casual reader. Not encryption.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlmr {

// Any text, the empty one included, becomes printable one-line text without leading or
// trailing blanks.
std::string codificar_texto(std::string_view texto, std::uint16_t chave);

// Throws erro_conversao (platform/cor.h) when the text is not a valid encoding.
std::string decodificar_texto(std::string_view codificado, std::uint16_t chave);

// The text that `valor` encodes, when `valor` is exactly what codificar_texto gives for it under
// this key (mark, upper-case digits, a check that holds); else nullopt: a plain value.
std::optional<std::string> decodificar_se_codificado(std::string_view valor, std::uint16_t chave);

}  // namespace qlmr
