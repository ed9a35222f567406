#pragma once
// Writing, replacing and removing the marked style block in a page file.
#include <string>

#include "engine/cores.h"
#include "engine/erros.h"
#include "engine/exibicao.h"

namespace qlmr {

inline constexpr const char* linha_marcador = "<! Gerado por Quilmaro Profissional";
inline constexpr const char* linha_inicio = "<! InicioCodigo";

// Insert the block with the seven codes, replacing an earlier block. Throws erro_arquivo /
// erro_indice; the display (may be null) is refreshed after the write.
void gerar_estilos(const std::string& pagina, const TCoresBarra& cores,
                   TExibicao* exibicao = nullptr);

// Remove the block if the page carries one; otherwise touch nothing.
void restaurar_pagina(const std::string& pagina, TExibicao* exibicao = nullptr);

// Whether the page's first line is the marker line. Reads only the first line.
bool pagina_gerada(const std::string& pagina);

}  // namespace qlmr
