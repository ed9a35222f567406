#pragma once
// A page file as a list of lines of bytes, and the writing of lines back as one whole file.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memoria_grande.h"

namespace qlmr {

using TListaLinhas = std::vector<std::string_view, TAlocadorGrande<std::string_view>>;

// Cuts at CR LF, lone CR and lone LF; breaks are not part of the lines; a final break makes no
// empty line after it; empty bytes give no lines. The lines view into `bytes`.
TListaLinhas dividir_linhas(std::string_view bytes);

// Bytes the lines take once each is followed by CR LF.
std::size_t tamanho_linhas(std::span<const std::string_view> linhas);

// Copies every line followed by CR LF to `destino`; returns the end. The lines are views into
// one text, in its order (as dividir_linhas gives them): a run of them already ended by CR LF
// there is copied in one piece, so a page written before costs one copy, not one per line.
char* copiar_linhas(char* destino, std::span<const std::string_view> linhas);

// A page's bytes, read whole. Throws erro_arquivo ("Cannot open file ...") when it can't be read.
TBytesGrandes ler_pagina(const std::string& caminho);

// Replaces the page file with `bytes` whole. Throws erro_arquivo ("Cannot create file ...").
void gravar_pagina(const std::string& caminho, std::string_view bytes);

// The path as the user should see it in a message: absolute, links not resolved.
std::string caminho_completo(const std::string& caminho);

// Seen by every page write before it happens; a test watches the writes or makes one fail by
// throwing std::system_error. Empty in the program.
using TObservadorGravacao = std::function<void(const std::string& caminho, std::string_view bytes)>;
void observar_gravacoes(TObservadorGravacao observador);

}  // namespace qlmr
