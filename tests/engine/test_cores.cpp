// Colour codes and colour values, both ways.
#include <gtest/gtest.h>

#include "engine/cores.h"

namespace qlmr {
namespace {

// One conversion case: the code read by html_para_cor, its value, and the six digits cor_para_html
// returns for that value.
struct TConversao {
    const char* codigo;
    TCor valor;
    const char* digitos;  // what cor_para_html gives back for the value
};

// The pairs show the byte order: #8000FF becomes 0x00FF0080, so the first digit pair lands in the
// lowest byte. Lower-case digits come back upper-case. A first character other than '#', as in
// X00FF00, still converts.
const TConversao conversoes[] = {
    {"#8000FF", 0x00FF0080, "8000FF"}, {"#8000ff", 0x00FF0080, "8000FF"},
    {"X00FF00", 0x0000FF00, "00FF00"}, {"#000000", 0x00000000, "000000"},
    {"#FFFFFF", 0x00FFFFFF, "FFFFFF"}, {"#A6CAF0", 0x00F0CAA6, "A6CAF0"},
};

TEST(cores, codigo_e_valor_nos_dois_sentidos) {
    for (const auto& caso : conversoes) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(html_para_cor(caso.codigo), caso.valor);
        EXPECT_EQ(cor_para_html(caso.valor), caso.digitos);
    }
}

// Each code has a non-hex character, a space, a sign or a 0x prefix among its six digits.
TEST(cores, digitos_invalidos_falham_com_erro_de_conversao) {
    for (const char* codigo : {"#12345G", "#12 456", "#-12345", "#+12345", "#0x1234"}) {
        SCOPED_TRACE(codigo);
        EXPECT_THROW(html_para_cor(codigo), erro_conversao);
    }
}

TEST(cores, conversoes_inversas_em_todas_as_cores_planas) {
    // Steps of 0x010305 visit 254 values from 0 up to 0x00FFFFFF. ASSERT stops the test at the
    // first mismatch.
    for (TCor v = 0; v <= 0x00FFFFFF; v += 0x010305) {
        ASSERT_EQ(html_para_cor("#" + cor_para_html(v)), v);
    }
    EXPECT_EQ("#" + cor_para_html(html_para_cor("#a1b2c3")), "#A1B2C3");
}

TEST(cores, tabela_de_slots_na_ordem_fixa) {
    const char* propriedades[] = {"scrollbar-face-color",    "scrollbar-highlight-color",
                                  "scrollbar-3dlight-color", "scrollbar-darkshadow-color",
                                  "scrollbar-shadow-color",  "scrollbar-arrow-color",
                                  "scrollbar-track-color"};
    // Field, button and key names are 'c_0' or 'color_0' plus the 1-based slot, which gives two
    // digits only up to slot 9.
    for (int i = 0; i < total_slots; ++i) {
        const std::string numero = "0" + std::to_string(i + 1);
        EXPECT_EQ(tabela_slots[i].propriedade, std::string(propriedades[i]));
        EXPECT_EQ(tabela_slots[i].campo, "c_" + numero);
        EXPECT_EQ(tabela_slots[i].botao, "color_" + numero);
        EXPECT_EQ(tabela_slots[i].chave, "c_" + numero);
    }
    EXPECT_STREQ(tabela_slots[0].rotulo, "ScrollBar Face Color:");
}

}  // namespace
}  // namespace qlmr
