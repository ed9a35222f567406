/*
 * Checks the two-way conversion between colour values and their text. cor_para_texto writes a
 * known name, or "$" and eight upper-case hex digits for any other value, and texto_para_cor reads
 * each such text back to the same value. texto_para_cor also takes names in any letter case, short
 * hex, decimal, 0x and negative numbers, and throws erro_conversao for any other text.
 */
#include <gtest/gtest.h>

#include "platform/nomes_cores.h"

namespace qlmr {
namespace {

// One round-trip case: a value and the exact text it must be written as.
struct TCaso {
    TCor cor;
    const char* texto;
};

// Named colours, system colours, the two special values and unnamed values.
const TCaso casos[] = {
    {0x00000000, "clBlack"},   {0x0000FF00, "clLime"},    {0x00008000, "clGreen"},
    {0x000000FF, "clRed"},     {0x00F0CAA6, "clSkyBlue"}, {0x00800000, "clNavy"},
    {0x00FF00FF, "clFuchsia"}, {0x00A4A0A0, "clMedGray"}, {0xFF000000, "clScrollBar"},
    {0xFF000005, "clWindow"},  {0xFF000018, "clInfoBk"},  {0xFF00001E, "clMenuBar"},
    {clNone, "clNone"},        {clDefault, "clDefault"},  {0x00FF0080, "$00FF0080"},
    {0x00123456, "$00123456"}, {0xFF000019, "$FF000019"}, {0x12ABCDEF, "$12ABCDEF"},
};

TEST(nomes_cores, escreve_nome_ou_hexadecimal_e_le_de_volta) {
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(cor_para_texto(caso.cor), caso.texto);
        EXPECT_EQ(texto_para_cor(caso.texto), caso.cor);
    }
}

TEST(nomes_cores, le_outras_formas_de_numero_e_nome) {
    // A negative decimal is read as its 32-bit two's-complement pattern: -16777211 gives
    // 0xFF000005, the value written as clWindow above.
    const std::pair<const char*, TCor> formas[] = {
        {"CLWINDOW", 0xFF000005}, {"clwhite", 0x00FFFFFF}, {"$ff0080", 0x00FF0080},
        {"65280", 0x0000FF00},    {"0x80", 0x00000080},    {"-16777211", 0xFF000005},
    };
    for (const auto& [texto, cor] : formas) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(texto_para_cor(texto), cor);
    }
}

TEST(nomes_cores, recusa_texto_que_nao_e_cor) {
    // Empty text, a bare "$", unknown names, trailing junk, more than 32 bits of hex, a '#' prefix
    // and a leading blank must all be refused.
    for (const char* texto : {"", "$", "vermelho", "12abc", "$1FFFFFFFF", "#FF0000", " 12"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(texto_para_cor(texto), erro_conversao);
    }
}

}  // namespace
}  // namespace qlmr
