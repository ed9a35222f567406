#pragma once
// The two page formats, and which one a page carries.
#include <optional>
#include <string>
#include <string_view>

namespace qlmr {

inline constexpr const char* linha_marcador = "<! Gerado por Quilmaro Profissional";

// Classic: the marker line on top and the 14-line block at the end, read only by old engines.
// Modern: one block before </head> that today's browsers paint.
enum class TFormato { classico, moderno };

// The format of the block the page carries, or nullopt for none (also for a page that can't be
// read, holds NUL bytes or a modern start marker without its end). Cheap to ask again and again:
// most pages are answered by their first 64 KiB; for the others the answer is kept until the
// file's inode, size or times change (once they are older than the file system's clock tick).
std::optional<TFormato> formato_pagina(const std::string& pagina);

// formato_pagina's answer when it is known without reading the whole page: kept, or told by the
// first 64 KiB. Empty when only a whole read can tell (a large page with no block near its top).
std::optional<std::optional<TFormato>> formato_pela_cabeca(const std::string& pagina);

// What a page just written by this program carries, so that the next question about it is
// answered at once (a file changed moments ago is otherwise read again at each question).
void anotar_formato(const std::string& pagina, std::optional<TFormato> formato);

// Whether the first line of `bytes` is the classic marker line (letters A to Z in any case).
bool comeca_com_marcador(std::string_view bytes);

// Whether the bytes open with a DOCTYPE, after an optional UTF-8 byte order mark and white space.
// The classic marker line would hide it and send browsers to quirks mode.
bool comeca_com_doctype(std::string_view inicio);

// The same for the first bytes of a page file; no for a page that can't be read.
bool pagina_com_doctype(const std::string& pagina);

}  // namespace qlmr
