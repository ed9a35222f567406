/*
 * Checks how the chosen page format is stored in and read from the user's configuration store. The
 * value sits under secao_config and chave_formato_moderno in encoded form. Only a value decoding
 * to exactly "1" reads as modern; anything else, including no value or text that does not decode,
 * reads as classic. The fixture points the XDG folders at a temporary folder and keeps a second
 * store, cru, to look at the stored text directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "comum/pasta_temporaria.h"
#include "estilos/formato_escolhido.h"
#include "estilos/opcoes_editor.h"
#include "platform/ajustes_programa.h"
#include "platform/codificacao.h"

namespace qlmr {
namespace {

class formato_escolhido : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both variables are set before cru picks the user store, so it resolves into the
        // temporary folder.
        setenv("XDG_CONFIG_HOME", pasta.caminho().c_str(), 1);
        setenv("XDG_DATA_HOME", pasta.caminho().c_str(), 1);
        cru.usar_usuario();
    }
    teste::TPastaTemporaria pasta;
    TArmazemConfig armazem;
    TArmazemConfig cru;  // the store's text as it is on disk
};

TEST_F(formato_escolhido, sem_valor_e_classico) {
    EXPECT_EQ(ler_formato_escolhido(armazem), TFormato::classico);
}

TEST_F(formato_escolhido, gravado_codificado_e_lido_de_volta) {
    const std::pair<TFormato, const char*> casos[] = {
        {TFormato::moderno, "1"}, {TFormato::classico, "0"}, {TFormato::moderno, "1"}};
    for (const auto& [formato, texto] : casos) {
        SCOPED_TRACE(texto);
        gravar_formato_escolhido(armazem, formato);
        const std::string guardado = cru.ler_texto(secao_config, chave_formato_moderno);
        // The stored text is never the plain digit, yet it decodes back to it. The third pass
        // writes modern again after classic, to check overwriting.
        EXPECT_NE(guardado, texto);
        EXPECT_EQ(decodificar_texto(guardado, ajustes::chave_codificacao), texto);
        EXPECT_EQ(ler_formato_escolhido(armazem), formato);
    }
}

TEST_F(formato_escolhido, so_um_e_moderno) {
    const std::pair<const char*, TFormato> casos[] = {{"1", TFormato::moderno},
                                                      {"0", TFormato::classico},
                                                      {"", TFormato::classico},
                                                      {"sim", TFormato::classico},
                                                      {"01", TFormato::classico}};
    TArmazemConfig direto;
    // direto writes through a store prepared for editor options, while armazem reads. Any text
    // other than "1", even "01", gives classic.
    preparar_armazem_opcoes(direto);
    for (const auto& [texto, formato] : casos) {
        SCOPED_TRACE(texto);
        direto.escrever_texto(secao_config, chave_formato_moderno, texto);
        EXPECT_EQ(ler_formato_escolhido(armazem), formato);
    }
}

TEST_F(formato_escolhido, valor_que_nao_decodifica_e_classico) {
    // Raw text that does not decode falls back to classic rather than throwing.
    cru.escrever_texto(secao_config, chave_formato_moderno, "não codificado!");
    EXPECT_EQ(ler_formato_escolhido(armazem), TFormato::classico);
}

TEST_F(formato_escolhido, outras_chaves_ficam_como_estavam) {
    // Filled first so there are other options whose values can be compared before and after the
    // write.
    completar_opcoes(armazem);
    const TOpcoesEditor antes = ler_opcoes(armazem);
    gravar_formato_escolhido(armazem, TFormato::moderno);
    const TOpcoesEditor depois = ler_opcoes(armazem);
    EXPECT_EQ(depois.cores, antes.cores);
    EXPECT_EQ(depois.numero_linhas, antes.numero_linhas);
}

}  // namespace
}  // namespace qlmr
