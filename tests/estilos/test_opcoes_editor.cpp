/*
 * Tests how the editor's ten colour keys and two flags are filled with defaults, read and written
 * through the user's settings store. completar_opcoes writes every key that is missing or
 * unreadable with its encoded default and notes each key it reset. ler_opcoes turns the stored
 * text into colours and booleans, and gravar_opcoes writes a chosen set back. The fixture points
 * both XDG folders at a temporary folder. That way the store under test, caminho_config_usuario
 * and the raw store opened in guardado all reach the same user file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "estilos/opcoes_editor.h"
#include "platform/codificacao.h"
#include "platform/nomes_cores.h"

namespace qlmr {
namespace {

class opcoes_editor : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", pasta.caminho().c_str(), 1);
        setenv("XDG_DATA_HOME", pasta.caminho().c_str(), 1);
    }
    // A fresh store on the same user file, with codificar left unset, returns the text exactly as
    // stored. An encoded default therefore comes back still encoded.
    std::string guardado(const char* chave) {
        TArmazemConfig cru;
        cru.usar_usuario();
        return cru.ler_texto(secao_config, chave);
    }
    teste::TPastaTemporaria pasta;
    TArmazemConfig armazem;
};

// Each key with the default text completar_opcoes stores for it. The colour indices checked below
// (0 for FundoEditor, 3 for Comentarios, 5 for PalavrasChaves) follow this order.
const std::pair<const char*, const char*> padroes[] = {
    {"FundoEditor", "clWindow"},
    {"CorLinhaAtiva", "clInfoBk"},
    {"Atributos", "clLime"},
    {"Comentarios", "clGreen"},
    {"AtributosConhecidos", "clBlack"},
    {"PalavrasChaves", "$00FF0080"},
    {"ChavesDesconhecidas", "clRed"},
    {"AtributosValores", "clSkyBlue"},
    {"AtributosCSS", "clNavy"},
    {"AtributosValoresCSS", "clFuchsia"},
    {"NumeroLinhas", "1"},
    {"Zeros", "0"},
};

TEST_F(opcoes_editor, primeira_partida_grava_os_doze_padroes_codificados) {
    completar_opcoes(armazem);
    for (const auto& [chave, texto] : padroes) {
        SCOPED_TRACE(chave);
        std::string cru = guardado(chave);
        // The stored text must differ from the plain default, which proves it went through the
        // encoder.
        EXPECT_NE(cru, texto);
        EXPECT_EQ(decodificar_texto(cru, ajustes::chave_codificacao), texto);
    }
    TOpcoesEditor lidas = ler_opcoes(armazem);
    EXPECT_EQ(lidas.cores[0], clWindow);
    // The "$00FF0080" default is read as a hexadecimal colour number.
    EXPECT_EQ(lidas.cores[5], 0x00FF0080u);
    EXPECT_TRUE(lidas.numero_linhas);
    EXPECT_FALSE(lidas.zeros);
}

TEST_F(opcoes_editor, valor_apagado_volta_sozinho_ao_padrao) {
    completar_opcoes(armazem);
    TOpcoesEditor escolha = ler_opcoes(armazem);
    // Every colour gets the same non-default value, so the one key that reverts stands out.
    for (auto& cor : escolha.cores) cor = 0x00123456;
    escolha.numero_linhas = false;
    gravar_opcoes(armazem, escolha);

    std::string ini = teste::ler(caminho_config_usuario());
    auto inicio = ini.find("Comentarios=");
    ASSERT_NE(inicio, std::string::npos);
    // Removes the Comentarios line together with its line end: find('\n') + 1 - inicio is the
    // line's length including the newline.
    ini.erase(inicio, ini.find('\n', inicio) + 1 - inicio);
    teste::gravar(caminho_config_usuario(), ini);

    // The second completar_opcoes call restores only the deleted key. Index 3 returns to the
    // clGreen default, read as 0x00008000, while the chosen colours and the false flag stay.
    completar_opcoes(armazem);
    TOpcoesEditor lidas = ler_opcoes(armazem);
    for (std::size_t i = 0; i < total_cores_editor; ++i)
        EXPECT_EQ(lidas.cores[i], i == 3 ? 0x00008000u : 0x00123456u) << i;
    EXPECT_FALSE(lidas.numero_linhas);
}

TEST_F(opcoes_editor, flag_diferente_de_zero_conta_como_ligada) {
    // A flag reads as off only for the exact text "0"; "00", any word and even an empty value read
    // as on.
    const std::pair<const char*, bool> casos[] = {
        {"0", false}, {"1", true}, {"sim", true}, {"00", true}, {"", true}};
    TArmazemConfig direto;
    // ler_opcoes(armazem) below must see what direto writes, so both stores reach the same user
    // file.
    preparar_armazem_opcoes(direto);
    for (const auto& [texto, ligado] : casos) {
        SCOPED_TRACE(texto);
        direto.escrever_texto(secao_config, chave_numero_linhas, texto);
        direto.escrever_texto(secao_config, chave_zeros, texto);
        TOpcoesEditor lidas = ler_opcoes(armazem);
        EXPECT_EQ(lidas.numero_linhas, ligado);
        EXPECT_EQ(lidas.zeros, ligado);
    }
}

struct TCasoValor {
    const char* nome;
    std::string no_arquivo;  // FundoEditor's value as the file holds it
    // Whether completar_opcoes must reset the key and note it in chaves_redefinidas.
    bool redefinida;
    // The colour ler_opcoes must give both before and after completing.
    TCor lida;
};

// A damaged value counts as absent: its default goes back in its place and the key is noted
// for the start-up message. A colour written by hand without the encoding is kept.
TEST_F(opcoes_editor, valor_ilegivel_volta_ao_padrao_e_e_anotado) {
    const std::uint16_t chave = ajustes::chave_codificacao;
    std::string check_errado = codificar_texto("clRed", chave);
    // Flipping the last character between '0' and '1' keeps the encoded shape but makes the check
    // fail.
    check_errado.back() = check_errado.back() == '0' ? '1' : '0';
    // In "another key", a key that differs in one bit of its high byte must not decode with the
    // program's key.
    const std::vector<TCasoValor> casos = {
        {"not a colour", "garbage", true, clWindow},
        {"mark without digits", "Q00", true, clWindow},
        {"check fails", check_errado, true, clWindow},
        {"another key", codificar_texto("clRed", chave ^ 0x0100), true, clWindow},
        {"encoded, not a colour", codificar_texto("azulado", chave), true, clWindow},
        {"empty", "", true, clWindow},
        {"plain colour name", "clRed", false, 0x000000FF},
        {"plain number", "$00123456", false, 0x00123456},
        {"encoded colour", codificar_texto("clRed", chave), false, 0x000000FF},
    };
    // The user config folder must exist before teste::gravar can write the file directly.
    std::filesystem::create_directories(
        std::filesystem::path(caminho_config_usuario()).parent_path());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste::gravar(caminho_config_usuario(),
                      "[Config]\r\nFundoEditor=" + caso.no_arquivo + "\r\n");
        // A new store for each case, so its list of reset keys starts empty.
        TArmazemConfig armazem_novo;
        // Even before completing, an unreadable value reads as the clWindow default.
        EXPECT_EQ(ler_opcoes(armazem_novo).cores[0], caso.lida);
        completar_opcoes(armazem_novo);
        const std::vector<TChaveRedefinida> esperadas =
            caso.redefinida ? std::vector<TChaveRedefinida>{{"Config", "FundoEditor"}}
                            : std::vector<TChaveRedefinida>{};
        EXPECT_EQ(armazem_novo.chaves_redefinidas(), esperadas);
        EXPECT_EQ(ler_opcoes(armazem_novo).cores[0], caso.lida);
        const std::string guardado_agora = guardado("FundoEditor");
        if (caso.redefinida) {
            EXPECT_EQ(decodificar_texto(guardado_agora, chave), "clWindow");
        } else {
            // A plain or correctly encoded value is left byte for byte; completar_opcoes does not
            // re-encode it.
            EXPECT_EQ(guardado_agora, caso.no_arquivo);
        }
        // In all these cases the file is writable, so no write error is recorded.
        EXPECT_EQ(armazem_novo.erro_escrita(), std::nullopt);
    }
}

// A store that is a folder, or a file that can't be written: the program runs on defaults.
TEST_F(opcoes_editor, armazem_que_nao_grava_deixa_os_padroes_em_uso) {
    // A folder at the settings file's path makes every write fail.
    std::filesystem::create_directories(caminho_config_usuario());
    completar_opcoes(armazem);
    ASSERT_TRUE(armazem.erro_escrita().has_value());
    EXPECT_EQ(armazem.erro_escrita()->caminho, caminho_config_usuario());
    // With nothing stored or readable, the colour comes back as clDefault.
    EXPECT_EQ(ler_opcoes(armazem).cores[0], clDefault);
    EXPECT_NO_THROW(gravar_opcoes(armazem, ler_opcoes(armazem)));
    std::filesystem::remove(caminho_config_usuario());

    teste::gravar(caminho_config_usuario(), "[Config]\r\nFundoEditor=garbage\r\n");
    // 0444 clears every write bit.
    chmod(caminho_config_usuario().c_str(), 0444);
    TArmazemConfig fixo;
    completar_opcoes(fixo);
    ASSERT_TRUE(fixo.erro_escrita().has_value());
    EXPECT_EQ(fixo.erro_escrita()->motivo, "Permission denied");
    EXPECT_EQ(fixo.chaves_redefinidas(),
              (std::vector<TChaveRedefinida>{{"Config", "FundoEditor"}}));
    // The unreadable value still counts as reset and reads as the default, although the new
    // default could not be written.
    EXPECT_EQ(ler_opcoes(fixo).cores[0], clWindow);
    // The file keeps its original bytes because the reset default was never written.
    EXPECT_EQ(teste::ler(caminho_config_usuario()), "[Config]\r\nFundoEditor=garbage\r\n");
}

}  // namespace
}  // namespace qlmr
