#pragma once
// The modern style block on a page's bytes: where it goes, what it holds, where it is. No files
// here; bloco_estilo reads and writes the page.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Every block of the page, in order: each start marker with the first end marker after it. A
// page carries one; a block pasted twice shows as two. Throws erro_bloco_partido.
std::vector<TTrechoBloco> achar_blocos_modernos(std::string_view bytes);

// The page without those blocks: exactly the bytes it had before they went in.
TBytesGrandes sem_blocos_modernos(std::string_view bytes, const std::vector<TTrechoBloco>& blocos);

// The page (which carries no block) with the block put in at `lugar`, in the page's line break.
TBytesGrandes com_bloco_moderno(std::string_view bytes, std::size_t lugar,
                                const TCoresBarra& cores);

}  // namespace qlmr
