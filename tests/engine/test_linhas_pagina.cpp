// The page line model: where lines end, and how they are written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/linhas_pagina.h"

namespace qlmr {
namespace {

struct TCorte {
    const char* nome;
    std::string bytes;
    std::vector<std::string> linhas;
};

const TCorte cortes[] = {
    {"vazio", "", {}},
    {"uma linha sem quebra", "abc", {"abc"}},
    {"quebra final nao faz linha vazia", "abc\r\n", {"abc"}},
    {"so uma quebra", "\n", {""}},
    {"tres estilos misturados", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"LF CR sao duas quebras", "a\n\rb", {"a", "", "b"}},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
    {"linhas vazias", "\r\n\r\n", {"", ""}},
    {"CR final sozinho", "x\r", {"x"}},
    {"bytes altos ficam", "\xE7\xE3o\n\xFF", {"\xE7\xE3o", "\xFF"}},
};

TEST(linhas_pagina, divide_em_cr_lf_cr_e_lf) {
    for (const auto& caso : cortes) {
        SCOPED_TRACE(caso.nome);
        auto vistas = dividir_linhas(caso.bytes);
        std::vector<std::string> linhas(vistas.begin(), vistas.end());
        EXPECT_EQ(linhas, caso.linhas);
    }
}

// Runs already ended by CR LF are copied whole; every other break must still come out CR LF.
TEST(linhas_pagina, escreve_cr_lf_depois_de_cada_linha) {
    const std::pair<std::string, std::string> casos[] = {
        {"a\nb\rc", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\nc\r\n\r\nd\r", "a\r\nb\r\nc\r\n\r\nd\r\n"},
        {"\r\n\n\r\r\n", "\r\n\r\n\r\n\r\n"},
        {"x", "x\r\n"},
        {"", ""},
    };
    for (const auto& [bytes, esperado] : casos) {
        SCOPED_TRACE(bytes);
        auto linhas = dividir_linhas(bytes);
        std::string saida(tamanho_linhas(linhas), '?');
        EXPECT_EQ(copiar_linhas(saida.data(), linhas), saida.data() + saida.size());
        EXPECT_EQ(saida, esperado);
    }
}

}  // namespace
}  // namespace qlmr
