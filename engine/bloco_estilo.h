#pragma once
// Writing, replacing and removing the marked style block in a page file, in either format.
#include <string>

#include "engine/cores.h"
#include "engine/erros.h"
#include "engine/exibicao.h"
#include "engine/formato_pagina.h"

namespace qlmr {

inline constexpr const char* linha_inicio = "<! InicioCodigo";

// Insert the block with the seven codes in `formato`, replacing an earlier block of either
// format (a page never carries both). Returns whether the page was written: a page that already
// carries exactly this block is left alone. Throws erro_arquivo / erro_indice / erro_conversao;
// the display (may be null) is refreshed after the call, written or not.
bool gerar_estilos(const std::string& pagina, const TCoresBarra& cores,
                   TExibicao* exibicao = nullptr, TFormato formato = TFormato::classico);

// Remove the block of either format if the page carries one, and refresh the display; otherwise
// touch nothing. Returns whether the page was written.
bool restaurar_pagina(const std::string& pagina, TExibicao* exibicao = nullptr);

// Whether the page carries a block of either format (formato_pagina).
bool pagina_gerada(const std::string& pagina);

}  // namespace qlmr
