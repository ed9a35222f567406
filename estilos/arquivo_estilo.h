#pragma once
// Style files (.qlr): one INI section holding the seven codes, each value encoded.
#include <string>

#include "engine/cores.h"
#include "platform/armazem_config.h"

namespace qlmr {

inline constexpr const char* secao_estilos = "QLMR_Estilos";

// Reads slot N's code (1..7) from the store already pointed at the style file; absent: "".
// A code written by hand without the encoding (c_01=#FF0000) reads as the plain text it is.
std::string ler_codigo_estilo(const TArmazemConfig& ini, int slot);

// Points the store at the file (encoding on) and writes the seven codes, c_01 first.
void salvar_estilo(TArmazemConfig& ini, const std::string& caminho, const TCoresBarra& cores);

// Convenience for the command line: all seven codes of a file.
TCoresBarra carregar_estilo(const std::string& caminho);

// Store set up for style files: INI target at the path, encoding on.
TArmazemConfig armazem_estilo(const std::string& caminho);

}  // namespace qlmr
