/*
 * Keeps the table of items carried in the binary and turns an item's stored bytes back into file
 * contents. compressor() builds the table on its first call from the embutidos spans.
 * conteudo_item copies an uncompressed item as it is. Otherwise it inflates the item with inflar,
 * checks the leading four-byte little-endian count with contagem_le, and strips that count.
 */
#include "resources/compressor.h"

#include <zlib.h>

#include <stdexcept>

namespace qlmr {

namespace embutidos {
extern const std::span<const std::uint8_t> n_01;
extern const std::span<const std::uint8_t> n_02;
}  // namespace embutidos

// A function-local static, so the table is built once on first use and every call returns the same
// vector.
const std::vector<TItemCarregado>& compressor() {
    static const std::vector<TItemCarregado> itens{
        {"n_01", nome_pagina_padrao, true, embutidos::n_01},
        {"n_02", nome_figura, true, embutidos::n_02},
    };
    return itens;
}

namespace {

// Inflates the whole stream in 16384-byte steps, appending whatever each step produced. Any result
// but Z_OK ends the loop, and only Z_STREAM_END counts as success, so a truncated or corrupt
// stream throws after inflateEnd.
std::string inflar(std::span<const std::uint8_t> fluxo) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib não iniciou");
    z.next_in = const_cast<Bytef*>(fluxo.data());
    z.avail_in = static_cast<uInt>(fluxo.size());
    std::string saida;
    char bloco[16384];
    int resultado;
    do {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        resultado = inflate(&z, Z_NO_FLUSH);
        saida.append(bloco, sizeof bloco - z.avail_out);
    } while (resultado == Z_OK);
    inflateEnd(&z);
    if (resultado != Z_STREAM_END) throw std::runtime_error("item carregado danificado");
    return saida;
}

// Reads bytes 0 to 3 as a little-endian count: 05 00 00 00 gives 5. It needs at least four bytes,
// which conteudo_item checks before calling it.
std::int32_t contagem_le(const std::string& bytes) {
    std::uint32_t valor = 0;
    for (int i = 3; i >= 0; --i) valor = (valor << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(valor);
}

}  // namespace

std::string conteudo_item(const TItemCarregado& item) {
    if (!item.comprimido) return {item.conteudo.begin(), item.conteudo.end()};
    std::string bytes = inflar(item.conteudo);
    // The count must tell exactly what follows it, or the stream is not one we packed.
    if (bytes.size() < 4 || contagem_le(bytes) < 0 ||
        static_cast<std::size_t>(contagem_le(bytes)) != bytes.size() - 4)
        throw std::runtime_error("item carregado danificado");
    // Example: nine inflated bytes starting 05 00 00 00 pass the check and yield the last five. A
    // count of 2^31 or more turns negative and is rejected.
    return bytes.substr(4);
}

}  // namespace qlmr
