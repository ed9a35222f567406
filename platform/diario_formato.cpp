/*
 * Builds and reads the rollback journal: a signature line, a writer line, "novo" and "antigo"
 * lines each with a size, a CRC-32 and an Adler-32, a line with the path length, then the path and
 * the old bytes raw. Decoding reads those lines in that fixed order. It then needs the rest to be
 * exactly the path plus the old bytes, and the old bytes' recomputed sum to match, or it gives
 * nullopt.
 */
#include "platform/diario_formato.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>

namespace qlmr {

namespace {

constexpr std::string_view assinatura = "QLMR diario 1\n";

// Fixed name and count per line, so a journal from a damaged disk is refused, not half read.
std::string linha_soma(const char* nome, const TSoma& soma) {
    return std::string(nome) + ' ' + std::to_string(soma.tamanho) + ' ' + std::to_string(soma.crc) +
           ' ' + std::to_string(soma.adler) + '\n';
}

// Gives the line without its "\n" and moves the rest past it. A header without a final newline is
// treated as cut short.
std::optional<std::string_view> proxima_linha(std::string_view& resto) {
    const auto fim = resto.find('\n');
    if (fim == std::string_view::npos) return std::nullopt;
    const std::string_view linha = resto.substr(0, fim);
    resto.remove_prefix(fim + 1);
    return linha;
}

template <class... TCampos>
bool ler_campos(std::string_view& resto, std::string_view nome, TCampos&... campos) {
    const auto linha = proxima_linha(resto);
    if (!linha) return false;
    std::istringstream texto{std::string(*linha)};
    std::string achado;
    texto >> achado;
    ((texto >> campos), ...);
    std::string sobra;
    return achado == nome && !texto.fail() && !(texto >> sobra);
}

bool ler_soma(std::string_view& resto, std::string_view nome, TSoma& soma) {
    return ler_campos(resto, nome, soma.tamanho, soma.crc, soma.adler);
}

}  // namespace

TSoma somar(std::string_view bytes) {
    // Both checksums start from the initial values that zlib gives for no data.
    TSoma soma{bytes.size(), static_cast<std::uint32_t>(::crc32(0, nullptr, 0)),
               static_cast<std::uint32_t>(::adler32(0, nullptr, 0))};
    // zlib takes lengths as uInt, so the bytes are summed in 1 GiB pieces. For 3 GiB and 5 bytes
    // that makes four calls to each checksum.
    constexpr std::size_t bloco = std::size_t(1) << 30;  // zlib counts in uInt
    for (std::size_t i = 0; i < bytes.size(); i += bloco) {
        const auto parte = static_cast<uInt>(std::min(bloco, bytes.size() - i));
        const auto* dados = reinterpret_cast<const Bytef*>(bytes.data() + i);
        soma.crc = static_cast<std::uint32_t>(::crc32(soma.crc, dados, parte));
        soma.adler = static_cast<std::uint32_t>(::adler32(soma.adler, dados, parte));
    }
    return soma;
}

std::string codificar_diario(const TDiario& diario) {
    std::string texto(assinatura);
    texto += "escritor " + std::to_string(diario.escritor.pid) + ' ' +
             std::to_string(diario.escritor.inicio) + '\n';
    texto += linha_soma("novo", diario.novo);
    // The old bytes' sum is computed here from the bytes that are appended, so it always describes
    // them.
    texto += linha_soma("antigo", somar(diario.antigo));
    texto += "caminho " + std::to_string(diario.caminho.size()) + '\n';
    texto += diario.caminho;
    // No separator follows the path; the "caminho" length tells where it ends.
    texto += diario.antigo;
    return texto;
}

std::optional<TDiario> decodificar_diario(std::string_view bytes) {
    if (!bytes.starts_with(assinatura)) return std::nullopt;
    bytes.remove_prefix(assinatura.size());
    TDiario diario;
    TSoma antigo;
    std::size_t tamanho_caminho = 0;
    if (!ler_campos(bytes, "escritor", diario.escritor.pid, diario.escritor.inicio) ||
        !ler_soma(bytes, "novo", diario.novo) || !ler_soma(bytes, "antigo", antigo) ||
        !ler_campos(bytes, "caminho", tamanho_caminho))
        return std::nullopt;
    // An empty path is refused. The rest must match exactly: with a 12-byte path and 100 old
    // bytes, 112 bytes must remain, so a journal that is cut short or padded fails.
    if (tamanho_caminho == 0 || bytes.size() != tamanho_caminho + antigo.tamanho)
        return std::nullopt;
    diario.caminho = bytes.substr(0, tamanho_caminho);
    diario.antigo = bytes.substr(tamanho_caminho);
    if (somar(diario.antigo) != antigo) return std::nullopt;
    return diario;
}

}  // namespace qlmr
