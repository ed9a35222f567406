// INI text edits: the key written changes, every other line keeps its bytes.
#include "platform/texto_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlmr::ini {
namespace {

// Comments, blank lines, odd letter case, blanks around "=", a LF-only line and a last line
// without any line end.
const std::string modelo =
    "; comentario do topo\r\n"
    "\r\n"
    "[Outra]\r\n"
    "a = 1\r\n"
    "  ; comentario recuado\r\n"
    "B=2\r\n"
    "\r\n"
    "[qlmr_ESTILOS]\r\n"
    "; sobre c_01\r\n"
    "C_01=antigo\r\n"
    "c_02 = x\r\n"
    "\r\n"
    "# comentario da proxima\r\n"
    "[Fim]\n"
    "z=9\n"
    "linha sem fim";

// Replaces the first occurrence only; `de` must be present, or find returns npos and replace
// throws std::out_of_range.
std::string trocar(std::string texto, const std::string& de, const std::string& para) {
    return texto.replace(texto.find(de), de.size(), para);
}

struct TCasoGravar {
    const char* nome;
    std::string antes;
    std::string secao, chave, valor;
    std::string depois;
};

// Blanks around "=" are dropped only on the line rewritten. A new key goes right after the
// section's last key, before any blank line or comment, and always ends in CRLF, even in an
// LF-only section. A new section follows one blank line; modelo's last line has no end, so the
// first CRLF ends it. A text that already ends in a blank line gets no second one.
TEST(texto_ini, gravar_muda_so_a_linha_da_chave) {
    const std::vector<TCasoGravar> casos = {
        {"existing key, other case", modelo, "QLMR_Estilos", "c_01", "novo",
         trocar(modelo, "C_01=antigo\r\n", "C_01=novo\r\n")},
        {"blanks around = go", modelo, "qlmr_estilos", "C_02", "y",
         trocar(modelo, "c_02 = x\r\n", "c_02=y\r\n")},
        {"new key after the section's last key", modelo, "QLMR_ESTILOS", "c_03", "3",
         trocar(modelo, "c_02 = x\r\n", "c_02 = x\r\nc_03=3\r\n")},
        {"new key in a LF-only section", modelo, "fim", "w", "0",
         trocar(modelo, "z=9\n", "z=9\nw=0\r\n")},
        {"new section at the end", modelo, "Nova", "k", "v", modelo + "\r\n\r\n[Nova]\r\nk=v\r\n"},
        {"new file", "", "QLMR_Estilos", "c_01", "Q00", "[QLMR_Estilos]\r\nc_01=Q00\r\n"},
        {"empty value", "[S]\r\nk=v\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        {"header without keys", "[S]\r\n[T]\r\n", "s", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
        {"after a blank last line no extra blank", "[S]\r\nk=v\r\n\r\n", "T", "k", "v",
         "[S]\r\nk=v\r\n\r\n[T]\r\nk=v\r\n"},
        {"every copy of a repeated key", "[S]\r\nk=1\r\n[s]\r\nK=2\r\n", "S", "k", "3",
         "[S]\r\nk=3\r\n[s]\r\nK=3\r\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
         "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        {"key-like text in a comment untouched", "[S]\r\n;k=1\r\n", "S", "k", "2",
         "[S]\r\nk=2\r\n;k=1\r\n"},
    };
    // Each result must match byte for byte, and ler_valor on it must return the value just
    // written.
    for (const auto& caso : casos) {
        const std::string depois = gravar_valor(caso.antes, caso.secao, caso.chave, caso.valor);
        EXPECT_EQ(depois, caso.depois) << caso.nome;
        EXPECT_EQ(ler_valor(depois, caso.secao, caso.chave), caso.valor) << caso.nome;
    }
}

// Every copy of the section is removed, matched regardless of case, with its header and the lines
// under it, comments included. The blank line and the comment just above the next header stay.
TEST(texto_ini, apagar_secao_tira_cabecalho_e_chaves) {
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> casos = {
        {"middle section, next section's comment stays", modelo, "QLMR_Estilos",
         trocar(modelo, "[qlmr_ESTILOS]\r\n; sobre c_01\r\nC_01=antigo\r\nc_02 = x\r\n", "")},
        {"absent section", modelo, "Lista", modelo},
        {"every copy", "[L]\r\nH0=a\r\n[X]\r\nk=v\r\n[l]\r\nH1=b\r\n", "l", "[X]\r\nk=v\r\n"},
        {"the only section", "[Lista]\r\nH0=/a.qlr\r\n", "Lista", ""},
        {"header alone", "[Lista]\r\n[Config]\r\nk=v\r\n", "lista", "[Config]\r\nk=v\r\n"},
        {"keys before any header are the nameless section",
         "; c\r\na=1\r\n[]\r\nb=2\r\n[S]\r\nc=3\r\n", "", "; c\r\n[S]\r\nc=3\r\n"},
        {"and stay when another goes", "a=1\r\n[S]\r\nc=3\r\n", "S", "a=1\r\n"},
    };
    // Keys before any header, and a "[]" header, both belong to the nameless section "". Deleting
    // it keeps the leading comment "; c".
    for (const auto& [nome, antes, secao, depois] : casos) {
        EXPECT_EQ(apagar_secao(antes, secao), depois) << nome;
    }
}

// Keys match regardless of case, and blanks around "=" are trimmed. LF-only lines and a last line
// with no line end still read, and a comment line never counts as a key.
TEST(texto_ini, ler_valor_como_o_arquivo_diz) {
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> casos = {
        {"outra", "A", "1"},
        {"OUTRA", "b", "2"},
        {"QLMR_Estilos", "c_02", "x"},
        {"Fim", "Z", "9"},
        {"QLMR_Estilos", "c_07", std::nullopt},
        {"Lista", "H0", std::nullopt},
        {"Outra", "; comentario recuado", std::nullopt},
    };
    for (const auto& [secao, chave, valor] : casos) {
        EXPECT_EQ(ler_valor(modelo, secao, chave), valor) << secao << "/" << chave;
    }
    EXPECT_EQ(ler_valor("", "S", "k"), std::nullopt);
    // A repeated key reads as its last line, which is why a write changes every copy.
    EXPECT_EQ(ler_valor("[S]\r\nk=1\r\n[s]\r\nK=2\r\n", "S", "k"), "2");
    // A section name with an embedded NUL, three bytes long, does not match the section "S".
    EXPECT_EQ(ler_valor("[S]\r\nk=1\r\n", std::string("S\0x", 3), "k"), std::nullopt);
}

// The NUL is appended as a char, since inside one literal it would end the string.
std::string com_nulo(const char* antes, const char* depois) {
    return std::string(antes) + '\0' + depois;
}

// Texts where SimpleIni alone read other lines than the writer changed, so that a value written
// read back as absent: a lone "[" ran on into the next line, a header without "]" put the keys
// after it out of reach, and the text after a NUL byte was edited but never read. The last
// three are the inputs the fuzz target met (its corpus keeps them).
TEST(texto_ini, o_que_se_grava_le_se_de_volta) {
    // A lone "[" line, and a header with no "]", are not headers, so the keys after them stay in
    // the section before. Text from a NUL byte on is never read. In that case a new section goes
    // in before the NUL, and the bytes after it stay as they were.
    const std::vector<TCasoGravar> casos = {
        {"lone [ before a key", "[S]\r\na=1\r\n[\r\nk=v\r\n", "S", "k", "w",
         "[S]\r\na=1\r\n[\r\nk=w\r\n"},
        {"lone [ before what looks like the end of a header", "[\r\nT]\r\nk=v\r\n", "T", "k", "w",
         "[\r\nT]\r\nk=v\r\n\r\n[T]\r\nk=w\r\n"},
        {"header without ]", "[S]\r\n[abc\r\nk=v\r\n", "S", "k", "w", "[S]\r\n[abc\r\nk=w\r\n"},
        {"fuzz: lone [ then the key", "[S]\r\na=1\r\n[\r\nk=v\r\n", "S", "k", "novo",
         "[S]\r\na=1\r\n[\r\nk=novo\r\n"},
        {"fuzz: the key only after a NUL", com_nulo("[S]\r\na=1", "\r\n[T]\r\nk=1\r\n"), "T", "k",
         "2", "[S]\r\na=1\r\n\r\n[T]\r\nk=2\r\n" + com_nulo("", "\r\n[T]\r\nk=1\r\n")},
        {"fuzz: byte order mark, then [", "\xEF\xBB\xBF[", "@", "\x04:", "Q1A2B",
         "\xEF\xBB\xBF[\r\n\r\n[@]\r\n\x04:=Q1A2B\r\n"},
    };
    for (const auto& caso : casos) {
        const std::string depois = gravar_valor(caso.antes, caso.secao, caso.chave, caso.valor);
        EXPECT_EQ(depois, caso.depois) << caso.nome;
        EXPECT_EQ(ler_valor(depois, caso.secao, caso.chave), caso.valor) << caso.nome;
    }
    // The value written after the lone "[" still leaves "a" readable in [S].
    EXPECT_EQ(ler_valor("[S]\r\na=1\r\n[\r\nk=w\r\n", "S", "a"), "1");
    // Reading stops at the NUL, so the k=2 after it is never seen.
    EXPECT_EQ(ler_valor(com_nulo("[S]\r\nk=1", "\r\nk=2\r\n"), "S", "k"), "1");
    // Only the copy of [S] before the NUL is removed.
    EXPECT_EQ(apagar_secao(com_nulo("[S]\r\nk=1\r\n", "[S]\r\nk=2"), "S"),
              com_nulo("", "[S]\r\nk=2"));
}

// Section names are refused if empty, if they start or end with a blank, or if they hold "]" or a
// line break. Key names are refused if empty, if they hold "=" or a line break, or if they start
// with ";", "#", "[" or a blank. Values are refused if they hold CR, LF or NUL.
TEST(texto_ini, recusa_o_que_uma_linha_nao_guarda) {
    for (const char* nome : {"", " S", "S ", "a]b", "a\nb", "a\rb"}) {
        EXPECT_FALSE(nome_secao_aceito(nome)) << nome;
    }
    for (const char* nome : {"", "a=b", ";k", "#k", "[k", " k", "k\n"}) {
        EXPECT_FALSE(nome_chave_aceito(nome)) << nome;
    }
    for (const std::string& valor :
         {std::string("a\nb"), std::string("a\r"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(valor_aceito(valor));
    }
    EXPECT_TRUE(nome_secao_aceito("QLMR_Estilos"));
    EXPECT_TRUE(nome_chave_aceito("c_01"));
    // A value may hold ";", "[", "]", "=" and spaces, since only the first "=" on a line separates
    // key from value.
    EXPECT_TRUE(valor_aceito("/home/ana/Meus Estilos/azul ; [x] = y.qlr"));
}

}  // namespace
}  // namespace qlmr::ini
