/*
 * Tests a keyed text encoding. Any byte string encoded and then decoded with the same key comes
 * back exactly. The encoded form is one printable line with no blanks that does not show the text,
 * and another key does not recover it. Malformed input raises erro_conversao, while
 * decodificar_se_codificado accepts only exact encoder output and gives an empty optional for
 * anything else. That lets plain values written by hand be told apart from encoded ones.
 */
#include "platform/codificacao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cores.h"
#include "platform/ajustes_programa.h"

namespace qlmr {
namespace {

constexpr std::uint16_t chave = ajustes::chave_codificacao;

std::string todos_os_bytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// The samples cover the empty string, blanks, three styles of line ending, UTF-8 text, NUL bytes,
// all 256 byte values and a 5000-byte run.
const std::vector<std::string> textos = {
    "",
    " ",
    "  #FF00FF  ",
    "#12",
    "#A6CAF0",
    "a=b",
    "; not a comment",
    "[QLMR_Estilos]",
    "linha 1\r\nlinha 2\nlinha 3\r",
    "Configurações ção ñ 日本",
    std::string("\0\0\0", 3),
    todos_os_bytes(),
    std::string(5000, 'x'),
};

// Only bytes 0x21 to 0x7E pass. Where char is signed, bytes above 0x7F compare as negative and
// fail the first test too.
bool uma_linha_imprimivel(const std::string& s) {
    for (const char c : s) {
        if (c < 0x21 || c > 0x7E) return false;  // no blanks at all, no control bytes
    }
    return !s.empty();
}

TEST(codificacao, volta_ao_mesmo_texto_byte_a_byte) {
    for (const auto& texto : textos) {
        const std::string codificado = codificar_texto(texto, chave);
        EXPECT_EQ(decodificar_texto(codificado, chave), texto) << codificado;
    }
}

TEST(codificacao, resultado_e_uma_linha_imprimivel_sem_brancos) {
    for (const auto& texto : textos) {
        EXPECT_TRUE(uma_linha_imprimivel(codificar_texto(texto, chave))) << texto;
    }
}

TEST(codificacao, nao_mostra_o_texto) {
    const std::string codificado = codificar_texto("#FFFFFF", chave);
    EXPECT_EQ(codificado.find("FFFFFF"), std::string::npos) << codificado;
}

TEST(codificacao, outra_chave_nao_devolve_o_texto) {
    for (const auto& texto : textos) {
        const std::string codificado = codificar_texto(texto, chave);
        // A wrong key may either throw or give some other text. Both are accepted, and only
        // getting the original back fails.
        for (const std::uint16_t outra : {0x0000, 0x0001, 0xFFFF, chave ^ 0x0100, chave + 1}) {
            std::string lido;
            try {
                lido = decodificar_texto(codificado, static_cast<std::uint16_t>(outra));
            } catch (const erro_conversao&) {
                continue;
            }
            EXPECT_NE(lido, texto) << "key " << outra;
        }
    }
}

TEST(codificacao, recusa_texto_que_nao_e_codificado) {
    const std::string bom = codificar_texto("#A6CAF0", chave);
    std::string digito_trocado = bom;
    // Changing a single digit near the start must break the check.
    digito_trocado[3] = digito_trocado[3] == '0' ? '1' : '0';
    const std::vector<std::pair<const char*, std::string>> casos = {
        {"empty", ""},
        {"plain code", "#A6CAF0"},
        {"wrong mark", "X" + bom.substr(1)},
        {"mark alone", "Q"},
        {"odd length", bom + "0"},
        {"not hex", bom.substr(0, bom.size() - 2) + "G0"},
        {"blank inside", bom.substr(0, 3) + " " + bom.substr(4)},
        {"outer blank", " " + bom},
        {"check fails", digito_trocado},
        {"too short for check", "Q00"},
    };
    for (const auto& [nome, texto] : casos) {
        EXPECT_THROW(decodificar_texto(texto, chave), erro_conversao) << nome;
    }
}

// A value in a file is either exactly the encoder's output, or plain text written by hand.
TEST(codificacao, so_a_saida_exata_do_codificador_conta_como_codificada) {
    for (const auto& texto : textos) {
        EXPECT_EQ(decodificar_se_codificado(codificar_texto(texto, chave), chave), texto);
    }
    const std::string bom = codificar_texto("#A6CAF0", chave);
    std::string minusculas = bom;
    // Lower-casing the digits A to F must make the value count as plain, so only upper-case digits
    // count as encoded.
    for (char& c : minusculas) c = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    std::string digito_trocado = bom;
    digito_trocado.back() = digito_trocado.back() == '0' ? '1' : '0';
    const std::vector<std::pair<const char*, std::string>> simples = {
        {"plain code", "#FF0000"},
        {"colour name", "clWindow"},
        {"mark and too few digits", "Q00"},
        {"empty", ""},
        {"lower-case digits", minusculas},
        {"check fails", digito_trocado},
        {"another key", codificar_texto("#A6CAF0", chave ^ 0x0100)},
        {"outer blank", bom + " "},
    };
    for (const auto& [nome, valor] : simples) {
        EXPECT_EQ(decodificar_se_codificado(valor, chave), std::nullopt) << nome;
    }
}

// The rejected text must appear in the message between single quotes.
TEST(codificacao, mensagem_mostra_o_texto_recusado) {
    try {
        decodificar_texto("#A6CAF0", chave);
        FAIL();
    } catch (const erro_conversao& erro) {
        EXPECT_NE(std::string(erro.what()).find("'#A6CAF0'"), std::string::npos) << erro.what();
    }
}

}  // namespace
}  // namespace qlmr
