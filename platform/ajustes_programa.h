#pragma once
// Values that belong to the maker rather than to the code, kept in one place.
#include <cstdint>

namespace qlmr::ajustes {

inline constexpr std::uint16_t chave_codificacao = 0x51C3;
inline constexpr const char* site_fabricante = "quilmaro.example.org";
inline constexpr const char* email_suporte = "suporte@quilmaro.example.org";
inline constexpr const char* credito_autor = "Equipe Quilmaro";

}  // namespace qlmr::ajustes
