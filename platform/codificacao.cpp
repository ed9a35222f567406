#include "platform/codificacao.h"

#include <zlib.h>

#include <array>

#include "platform/cor.h"

namespace qlmr {

namespace {

// A letter outside the hex digits marks the text as ours, so a plain value left in a file by
// hand is told apart from an encoded one.
constexpr char marca = 'Q';
constexpr std::size_t bytes_conferencia = 2;
constexpr const char* digitos = "0123456789ABCDEF";

// Mixes key and position so that equal bytes at different places, or under different keys,
// come out different.
std::uint8_t fluxo(std::uint16_t chave, std::size_t posicao) {
    std::uint32_t x =
        (std::uint32_t{chave} << 16 | chave) ^ static_cast<std::uint32_t>(posicao) * 0x9E3779B1u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return static_cast<std::uint8_t>(x);
}

std::array<std::uint8_t, bytes_conferencia> conferencia(std::string_view texto) {
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(texto.data()), static_cast<uInt>(texto.size()));
    return {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8)};
}

void anexar_hex(std::string& saida, std::uint8_t byte) {
    saida += digitos[byte >> 4];
    saida += digitos[byte & 0x0F];
}

int valor_digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

[[noreturn]] void recusar(std::string_view codificado, const char* motivo) {
    constexpr std::size_t max_mostrado = 64;
    std::string mostrado(codificado.substr(0, max_mostrado));
    if (codificado.size() > max_mostrado) mostrado += "...";
    throw erro_conversao("'" + mostrado + "' is not a valid encoded value (" + motivo + ")");
}

std::string bytes_de_hex(std::string_view hex, std::string_view codificado) {
    if (hex.size() % 2 != 0) recusar(codificado, "odd number of digits");
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int alto = valor_digito(hex[i]);
        const int baixo = valor_digito(hex[i + 1]);
        if (alto < 0 || baixo < 0) recusar(codificado, "not a hexadecimal digit");
        bytes += static_cast<char>(alto << 4 | baixo);
    }
    return bytes;
}

}  // namespace

std::string codificar_texto(std::string_view texto, std::uint16_t chave) {
    std::string saida(1, marca);
    saida.reserve(1 + 2 * (texto.size() + bytes_conferencia));
    std::size_t posicao = 0;
    for (const char c : texto) {
        anexar_hex(saida, static_cast<std::uint8_t>(c) ^ fluxo(chave, posicao++));
    }
    for (const std::uint8_t b : conferencia(texto)) {
        anexar_hex(saida, b ^ fluxo(chave, posicao++));
    }
    return saida;
}

std::string decodificar_texto(std::string_view codificado, std::uint16_t chave) {
    if (codificado.empty() || codificado.front() != marca) {
        recusar(codificado, "missing mark");
    }
    std::string bytes = bytes_de_hex(codificado.substr(1), codificado);
    if (bytes.size() < bytes_conferencia) recusar(codificado, "too short");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ fluxo(chave, i));
    }
    const std::size_t tamanho = bytes.size() - bytes_conferencia;
    std::string texto = bytes.substr(0, tamanho);
    const auto esperada = conferencia(texto);
    for (std::size_t i = 0; i < bytes_conferencia; ++i) {
        if (static_cast<std::uint8_t>(bytes[tamanho + i]) != esperada[i]) {
            recusar(codificado, "check failed, or another key");
        }
    }
    return texto;
}

// A hand-written value that only looks like ours (lower-case digits, another key, a broken
// check) stays plain. Plain text passes only when it is the mark and upper-case digits whose
// check holds by chance: 1 in 65536 of such texts.
std::optional<std::string> decodificar_se_codificado(std::string_view valor, std::uint16_t chave) {
    std::string texto;
    try {
        texto = decodificar_texto(valor, chave);
    } catch (const erro_conversao&) {
        return std::nullopt;
    }
    if (codificar_texto(texto, chave) != valor) return std::nullopt;
    return texto;
}

}  // namespace qlmr
