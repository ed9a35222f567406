#pragma once
// Keyed text encoding of stored values: hides codes from a casual reader. Not encryption.
#include <cstdint>
#include <string>
#include <string_view>

namespace qlmr {

// Any text, the empty one included, becomes printable one-line text without leading or
// trailing blanks.
std::string codificar_texto(std::string_view texto, std::uint16_t chave);

// Throws erro_conversao (platform/cor.h) when the text is not a valid encoding.
std::string decodificar_texto(std::string_view codificado, std::uint16_t chave);

}  // namespace qlmr
