// Style files: seven encoded codes in section QLMR_Estilos.
#include "estilos/arquivo_estilo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "platform/codificacao.h"

namespace qlmr {
namespace {

using teste::gravar;
using teste::ler;

// Encodes a code with the program's key, as the style file stores it; tests use it to build the
// expected file text.
std::string valor(const std::string& texto) {
    return codificar_texto(texto, ajustes::chave_codificacao);
}

TEST(arquivo_estilo, salvar_e_carregar_devolvem_os_textos_como_estavam) {
    // The third case shows codes are stored as given: short, empty, non-hex, padded and overlong
    // codes all come back unchanged.
    const std::vector<TCoresBarra> casos = {
        {"#FF0000", "#00FF00", "#0000FF", "#FFFFFF", "#000000", "#A6CAF0", "#8000FF"},
        {"", "", "", "", "", "", ""},
        {"#12", "", "#ABCDEF", "xyz", "#", " #1 ", "#ABCDEF0"},
    };
    teste::TPastaTemporaria pasta;
    for (const auto& cores : casos) {
        // A fresh store on each pass, so nothing from the previous case carries over.
        TArmazemConfig ini;
        salvar_estilo(ini, pasta / "estilo.qlr", cores);
        EXPECT_EQ(carregar_estilo(pasta / "estilo.qlr"), cores);
    }
}

TEST(arquivo_estilo, arquivo_novo_tem_as_sete_chaves_em_ordem) {
    teste::TPastaTemporaria pasta;
    TArmazemConfig ini;
    const TCoresBarra cores{"#000001", "#000002", "#000003", "#000004", "#000005", "#000006", ""};
    salvar_estilo(ini, pasta / "novo.qlr", cores);
    // A new file holds only the section and the seven keys c_01 to c_07 in slot order, with CR LF
    // breaks. Empty codes are written encoded too.
    std::string esperado = "[QLMR_Estilos]\r\n";
    for (int i = 0; i < total_slots; ++i) {
        esperado += "c_0" + std::to_string(i + 1) + "=" + valor(cores[i]) + "\r\n";
    }
    EXPECT_EQ(ler(pasta / "novo.qlr"), esperado);
}

TEST(arquivo_estilo, salvar_guarda_as_outras_secoes) {
    teste::TPastaTemporaria pasta;
    // A comment line, another section and a blank line, all of which must survive the save.
    const std::string outras = "; minhas notas\r\n[Notas]\r\nautor=Ana\r\n";
    gravar(pasta / "estilo.qlr",
           outras + "\r\n[qlmr_estilos]\r\nC_03=" + valor("#111111") + "\r\n");
    TArmazemConfig ini;
    salvar_estilo(ini, pasta / "estilo.qlr", {"#1", "#2", "#3", "#4", "#5", "#6", "#7"});
    // The existing section and key keep their own spelling ([qlmr_estilos], C_03), so lookup
    // ignores letter case. The missing keys are appended after the existing one, in slot order.
    std::string esperado = outras + "\r\n[qlmr_estilos]\r\nC_03=" + valor("#3") + "\r\n";
    for (const int slot : {1, 2, 4, 5, 6, 7}) {
        const std::string n = std::to_string(slot);
        esperado += "c_0" + n + "=" + valor("#" + n) + "\r\n";
    }
    EXPECT_EQ(ler(pasta / "estilo.qlr"), esperado);
    EXPECT_EQ(carregar_estilo(pasta / "estilo.qlr")[2], "#3");
}

TEST(arquivo_estilo, chaves_ausentes_leem_vazio) {
    teste::TPastaTemporaria pasta;
    // One file has the section with a single key; the other's only section has a different name.
    gravar(pasta / "parcial.qlr", "[QLMR_Estilos]\r\nc_02=" + valor("#222222") + "\r\n");
    gravar(pasta / "sem_secao.qlr", "[Outra]\r\nc_01=" + valor("#111111") + "\r\n");
    EXPECT_EQ(carregar_estilo(pasta / "parcial.qlr"),
              (TCoresBarra{"", "#222222", "", "", "", "", ""}));
    EXPECT_EQ(carregar_estilo(pasta / "sem_secao.qlr"), TCoresBarra{});
    // Missing keys, a missing section and a missing file all read as empty codes, with no error.
    EXPECT_EQ(carregar_estilo(pasta / "nao_existe.qlr"), TCoresBarra{});
}

// A style file written by hand, without the encoding, is read as it stands.
TEST(arquivo_estilo, codigo_escrito_a_mao_e_lido_como_esta) {
    teste::TPastaTemporaria pasta;
    gravar(pasta / "a_mao.qlr", "[QLMR_Estilos]\r\nc_01=" + valor("#111111") +
                                    "\r\nc_02=#222222\r\nc_03=" + valor("#333333") + "\r\n");
    const TArmazemConfig ini = armazem_estilo(pasta / "a_mao.qlr");
    // Slots are 1-based here, unlike the 0-based TCoresBarra.
    EXPECT_EQ(ler_codigo_estilo(ini, 1), "#111111");
    // A plain, unencoded code is returned as written.
    EXPECT_EQ(ler_codigo_estilo(ini, 2), "#222222");
    EXPECT_EQ(ler_codigo_estilo(ini, 3), "#333333");
    EXPECT_EQ(carregar_estilo(pasta / "a_mao.qlr"),
              (TCoresBarra{"#111111", "#222222", "#333333", "", "", "", ""}));
    // Slot 8 lies past the seven slots and throws.
    EXPECT_THROW(ler_codigo_estilo(ini, 8), std::out_of_range);
}

TEST(arquivo_estilo, pasta_que_falta_da_erro_com_o_caminho) {
    teste::TPastaTemporaria pasta;
    TArmazemConfig ini;
    const std::string caminho = pasta / "Estilos/azul.qlr";
    // The Estilos folder does not exist and is not created, so the save throws runtime_error
    // naming the full path. FAIL() catches a save that returns instead.
    try {
        salvar_estilo(ini, caminho, {});
        FAIL();
    } catch (const std::runtime_error& erro) {
        EXPECT_EQ(std::string(erro.what()), "Unable to write to " + caminho);
    }
}

}  // namespace
}  // namespace qlmr
