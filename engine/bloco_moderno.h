#pragma once
// The modern style block on a page's bytes: where it goes, what it holds, where it is. No files
// here; bloco_estilo reads and writes the page.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/cores.h"
#include "platform/memoria_grande.h"

namespace qlmr {

inline constexpr std::string_view marca_inicio_moderno = "<!-- Quilmaro Profissional: inicio -->";
inline constexpr std::string_view marca_fim_moderno = "<!-- Quilmaro Profissional: fim -->";

// Whether `bytes` begins with `minusculas` (lower case), letters A to Z compared without case.
bool comeca_sem_caixa(std::string_view bytes, std::string_view minusculas);

// The page's own line break: the first CR LF, LF or CR in `bytes`; LF when there is none.
std::string_view quebra_pagina(std::string_view bytes);

// Where the block goes: before the first `</head>` (ASCII case folded), else before the first
// `<body` tag, else at the end.
std::size_t posicao_bloco_moderno(std::string_view bytes);

// The block's lines, each ended by `quebra`: start marker, <style>, css_moderno(cores), an
// `html {` rule with the seven classic declarations, </style>, end marker.
std::string texto_bloco_moderno(const TCoresBarra& cores, std::string_view quebra);

// The bytes of a block in a page: from the start marker through the end marker and the line
// break right after it.
struct TTrechoBloco {
    std::size_t inicio = 0;
    std::size_t fim = 0;
};

// A start marker without an end marker after it: removing or replacing would cut the page at a
// guess, so the page is left alone.
class erro_bloco_partido : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The first start marker and the first end marker after it, or nullopt when there is no start
// marker. Throws erro_bloco_partido.
std::optional<TTrechoBloco> achar_bloco_moderno(std::string_view bytes);

// The page with the block put in (or the one it carries replaced in place); `bytes` must not
// carry the classic block. Byte for byte the same as `bytes` when it already has this block.
TBytesGrandes com_bloco_moderno(std::string_view bytes, const TCoresBarra& cores);

// The page without its block: exactly the bytes it had before the block went in.
TBytesGrandes sem_bloco_moderno(std::string_view bytes, TTrechoBloco trecho);

}  // namespace qlmr
