#include <gtest/gtest.h>

#include <cstdlib>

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
    std::string guardado(const char* chave) {
        TArmazemConfig cru;
        cru.usar_usuario();
        return cru.ler_texto(secao_config, chave);
    }
    teste::TPastaTemporaria pasta;
    TArmazemConfig armazem;
};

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
        EXPECT_NE(cru, texto);
        EXPECT_EQ(decodificar_texto(cru, ajustes::chave_codificacao), texto);
    }
    TOpcoesEditor lidas = ler_opcoes(armazem);
    EXPECT_EQ(lidas.cores[0], clWindow);
    EXPECT_EQ(lidas.cores[5], 0x00FF0080u);
    EXPECT_TRUE(lidas.numero_linhas);
    EXPECT_FALSE(lidas.zeros);
}

TEST_F(opcoes_editor, valor_apagado_volta_sozinho_ao_padrao) {
    completar_opcoes(armazem);
    TOpcoesEditor escolha = ler_opcoes(armazem);
    for (auto& cor : escolha.cores) cor = 0x00123456;
    escolha.numero_linhas = false;
    gravar_opcoes(armazem, escolha);

    std::string ini = teste::ler(caminho_config_usuario());
    auto inicio = ini.find("Comentarios=");
    ASSERT_NE(inicio, std::string::npos);
    ini.erase(inicio, ini.find('\n', inicio) + 1 - inicio);
    teste::gravar(caminho_config_usuario(), ini);

    completar_opcoes(armazem);
    TOpcoesEditor lidas = ler_opcoes(armazem);
    for (std::size_t i = 0; i < total_cores_editor; ++i)
        EXPECT_EQ(lidas.cores[i], i == 3 ? 0x00008000u : 0x00123456u) << i;
    EXPECT_FALSE(lidas.numero_linhas);
}

TEST_F(opcoes_editor, flag_diferente_de_zero_conta_como_ligada) {
    const std::pair<const char*, bool> casos[] = {
        {"0", false}, {"1", true}, {"sim", true}, {"00", true}, {"", true}};
    TArmazemConfig direto;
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

TEST_F(opcoes_editor, cor_ilegivel_e_erro_de_conversao) {
    TArmazemConfig direto;
    preparar_armazem_opcoes(direto);
    direto.escrever_texto(secao_config, "FundoEditor", "azulado");
    EXPECT_THROW(completar_opcoes(armazem), erro_conversao);
    TArmazemConfig cru;
    cru.usar_usuario();
    cru.escrever_texto(secao_config, "FundoEditor", "não codificado!");
    EXPECT_THROW(ler_opcoes(armazem), erro_conversao);
}

}  // namespace
}  // namespace qlmr
