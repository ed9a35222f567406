// The store of carried files: its items and the unpacking of their streams.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "resources/compressor.h"

namespace {

using qlmr::TItemCarregado;

// The four little-endian bytes of n's 32-bit pattern, so -1 becomes four 0xFF bytes; inside a
// stream this count comes before the payload.
std::string contagem(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
            static_cast<char>(u >> 24)};
}

// zlib-compresses at the best level into a buffer sized by compressBound, trimmed to the length
// compress2 reports.
std::vector<std::uint8_t> zlib(const std::string& bytes) {
    uLongf tamanho = compressBound(bytes.size());
    std::vector<std::uint8_t> saida(tamanho);
    compress2(saida.data(), &tamanho, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(),
              Z_BEST_COMPRESSION);
    saida.resize(tamanho);
    return saida;
}

// Wraps a stream in an item with a fixed name and file, so only the stream and the compressed flag
// affect the result.
std::string conteudo(const std::vector<std::uint8_t>& fluxo, bool comprimido = true) {
    return qlmr::conteudo_item(TItemCarregado{"n_99", "x", comprimido, fluxo});
}

TEST(Compressor, DoisItensNaOrdemComprimidos) {
    // The built-in list: exactly two items, in this order.
    const auto& itens = qlmr::compressor();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_STREQ(itens[0].nome, "n_01");
    EXPECT_STREQ(itens[0].arquivo, "_blank.html");
    EXPECT_STREQ(itens[1].nome, "n_02");
    EXPECT_STREQ(itens[1].arquivo, "screen.gif");
    for (const TItemCarregado& item : itens) {
        EXPECT_TRUE(item.comprimido);
        // A zlib stream: deflate method and a header checksum.
        ASSERT_GE(item.conteudo.size(), 2u);
        EXPECT_EQ(item.conteudo[0] & 0x0F, 8);
        EXPECT_EQ((item.conteudo[0] << 8 | item.conteudo[1]) % 31, 0);
    }
}

TEST(Compressor, ConteudoIgualAosArquivosDaFonte) {
    for (const TItemCarregado& item : qlmr::compressor()) {
        // Each item, unpacked, must equal its file in the QLMR_PASTA_RECURSOS folder; an empty
        // source would make the check pass trivially, hence the assertion.
        const std::string fonte =
            qlmr::teste::ler(std::string(QLMR_PASTA_RECURSOS "/") + item.arquivo);
        ASSERT_FALSE(fonte.empty()) << item.arquivo;
        EXPECT_EQ(qlmr::conteudo_item(item), fonte) << item.arquivo;
    }
}

// A count of zero with no payload unpacks to an empty string, not an error.
TEST(Compressor, ContagemZeroDaArquivoVazio) { EXPECT_EQ(conteudo(zlib(contagem(0))), ""); }

TEST(Compressor, ItemSemCompressaoSaiComoEsta) {
    const std::vector<std::uint8_t> bytes{'<', 'p', '>', 0, 0xFF};
    // An uncompressed item comes out byte for byte, NUL and 0xFF included.
    EXPECT_EQ(conteudo(bytes, false), std::string("<p>\0\xFF", 5));
}

TEST(Compressor, FluxoDanificadoLevantaErro) {
    // The valid stream is count 5 then five bytes; dropping its last six bytes cuts into zlib's
    // data and trailing Adler-32 checksum.
    const std::vector<std::uint8_t> inteiro = zlib(contagem(5) + "abcde");
    const struct {
        const char* caso;
        std::vector<std::uint8_t> fluxo;
    } casos[] = {
        {"lixo", {'n', 'a', 'o', ' ', 'z', 'l', 'i', 'b'}},
        {"vazio", {}},
        {"cortado", {inteiro.begin(), inteiro.end() - 6}},
        {"sem contagem inteira", zlib("ab")},
        {"contagem maior", zlib(contagem(6) + "abcde")},
        {"contagem menor", zlib(contagem(4) + "abcde")},
        {"contagem negativa", zlib(contagem(-1) + "abcde")},
    };
    // Checked first, so each failing case below differs from a working stream in one way.
    EXPECT_EQ(conteudo(inteiro), "abcde");
    for (const auto& c : casos) EXPECT_THROW(conteudo(c.fluxo), std::runtime_error) << c.caso;
}

}  // namespace
