#pragma once
// The rollback journal of a page written in place: who wrote, which page, its bytes before the
// write, and a checksum of the bytes the write puts there. Text header, then raw bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/processos.h"

namespace qlmr {

// Size and two independent checksums: a torn page is never taken for the complete one.
struct TSoma {
    std::uint64_t tamanho = 0;
    std::uint32_t crc = 0;
    std::uint32_t adler = 0;
    bool operator==(const TSoma&) const = default;
};

TSoma somar(std::string_view bytes);

struct TDiario {
    TProcesso escritor;
    std::string caminho;  // absolute
    std::string antigo;   // the page's bytes before the write
    TSoma novo;
};

std::string codificar_diario(const TDiario& diario);

// Nothing when the bytes are not a whole journal (any field, size or checksum that disagrees).
std::optional<TDiario> decodificar_diario(std::string_view bytes);

}  // namespace qlmr
