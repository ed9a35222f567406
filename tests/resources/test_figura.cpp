// The carried picture: the GIF facts the default page and old browsers rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "comum/pasta_temporaria.h"

namespace {

// What ler_fatos finds in a GIF; counts and flags stay zero or false unless a block sets them.
struct TFatosGif {
    std::string assinatura;
    int largura = 0, altura = 0;
    bool tabela_global = false;
    int entradas_tabela = 0;
    int imagens = 0;
    bool entrelacada = false;
    bool transparencia = false;
    bool terminador = false;
};

// Little-endian 16-bit value at i, the byte order of GIF fields.
int le16(const std::string& b, std::size_t i) {
    return static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8;
}

// Skips a chain of data sub-blocks; returns the position after the zero-length terminator.
std::size_t pular_sub_blocos(const std::string& b, std::size_t i) {
    while (i < b.size() && b[i] != 0) i += 1 + static_cast<unsigned char>(b[i]);
    // Position just past the zero byte; when the data ends first, this is past the end of `b`,
    // which stops the caller's loop.
    return i + 1;
}

TFatosGif ler_fatos(const std::string& b) {
    TFatosGif f;
    f.assinatura = b.substr(0, 6);
    f.largura = le16(b, 6);
    f.altura = le16(b, 8);
    const unsigned char campos = b[10];
    f.tabela_global = campos & 0x80;
    // A size field of k means 2 << k colours, so the field value 7 gives 256 entries.
    f.entradas_tabela = f.tabela_global ? 2 << (campos & 7) : 0;
    // Blocks start after the 6-byte signature, the 7-byte screen descriptor and three bytes per
    // global table entry.
    std::size_t i = 13 + 3 * f.entradas_tabela;
    while (i < b.size()) {
        const unsigned char bloco = b[i];
        // The GIF trailer byte ends the file.
        if (bloco == 0x3B) {
            f.terminador = true;
            break;
        }
        if (bloco == 0x21) {
            // An extension: for a graphic control extension (label 0xF9), bit 0 of its packed byte
            // is the transparency flag; its data sub-blocks start right after the label.
            if (static_cast<unsigned char>(b[i + 1]) == 0xF9) f.transparencia |= b[i + 3] & 1;
            i = pular_sub_blocos(b, i + 2);
        } else if (bloco == 0x2C) {
            // Image descriptor: the packed byte at offset 9 holds the interlace bit (0x40), the
            // local-table bit (0x80) and the table size.
            const unsigned char local = b[i + 9];
            ++f.imagens;
            f.entrelacada |= (local & 0x40) != 0;
            // Skips the 10 descriptor bytes and any local table, then the one-byte minimum code
            // size before the image data sub-blocks.
            i += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0);
            i = pular_sub_blocos(b, i + 1);
        } else {
            // Any other byte stops the walk with terminador still false.
            break;
        }
    }
    return f;
}

TEST(Figura, Gif89aDeUmQuadroCom256Cores) {
    const std::string bytes = qlmr::teste::ler(QLMR_PASTA_RECURSOS "/screen.gif");
    ASSERT_GT(bytes.size(), 13u);
    const TFatosGif f = ler_fatos(bytes);
    EXPECT_EQ(f.assinatura, "GIF89a");
    EXPECT_EQ(f.largura, 389);
    EXPECT_EQ(f.altura, 366);
    EXPECT_TRUE(f.tabela_global);
    EXPECT_EQ(f.entradas_tabela, 256);
    EXPECT_EQ(f.imagens, 1);
    EXPECT_FALSE(f.entrelacada);
    EXPECT_FALSE(f.transparencia);
    EXPECT_TRUE(f.terminador);
}

}  // namespace
