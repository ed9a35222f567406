// qlmr estilo, css, --help and --version.
#include <gtest/gtest.h>

#include "cli/executar_qlmr.h"
#include "engine/bloco_estilo.h"
#include "engine/css_barra.h"
#include "estilos/arquivo_estilo.h"

namespace qlmr::teste {
namespace {

std::string listagem(const TCoresBarra& cores) {
    std::string texto;
    for (int i = 0; i < total_slots; ++i)
        texto += std::string(tabela_slots[i].chave) + "=" + cores[i] + "\n";
    return texto;
}

TEST(cli_estilo, prints_the_seven_codes) {
    TPastaTemporaria pasta;
    const TCoresBarra cores{"#0000FF", "", "#C0C0C0", "#000000", "#808080", "#000080", "#E0E0FF"};
    TArmazemConfig ini;
    salvar_estilo(ini, pasta / "azul.qlr", cores);
    const TExecucao execucao = executar_qlmr({"estilo", pasta / "azul.qlr"});
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_EQ(execucao.saida, listagem(cores));
}

TEST(cli_estilo, c_creates_a_missing_file_with_all_seven_keys) {
    TPastaTemporaria pasta;
    const std::string arquivo = pasta / "novo.qlr";
    const TExecucao execucao =
        executar_qlmr({"estilo", arquivo, "-c", "1=#FF0000", "-c", "7=#00FF00"});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
    const TCoresBarra esperadas{"#FF0000", "", "", "", "", "", "#00FF00"};
    EXPECT_EQ(execucao.saida, listagem(esperadas));
    EXPECT_EQ(carregar_estilo(arquivo), esperadas);
    EXPECT_NE(ler(arquivo).find("c_04="), std::string::npos);
}

TEST(cli_estilo, c_changes_only_its_slots_and_keeps_other_content) {
    TPastaTemporaria pasta;
    const std::string arquivo = pasta / "azul.qlr";
    TArmazemConfig ini;
    salvar_estilo(ini, arquivo,
                  {"#0000FF", "#FFFFFF", "#C0C0C0", "#000000", "#808080", "#000080", "#E0E0FF"});
    gravar(arquivo, ler(arquivo) + "; comentário do autor\r\n[Outra]\r\nchave=valor\r\n");

    const TExecucao execucao = executar_qlmr({"estilo", arquivo, "-c", "2=", "-c", "6=#FF0000"});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
    const TCoresBarra esperadas{"#0000FF", "",        "#C0C0C0", "#000000",
                                "#808080", "#FF0000", "#E0E0FF"};
    EXPECT_EQ(execucao.saida, listagem(esperadas));
    EXPECT_EQ(carregar_estilo(arquivo), esperadas);
    const std::string texto = ler(arquivo);
    EXPECT_NE(texto.find("; comentário do autor\r\n[Outra]\r\nchave=valor\r\n"), std::string::npos);
}

TEST(cli_estilo, missing_file_without_c_is_a_usage_error) {
    TPastaTemporaria pasta;
    const TExecucao execucao = executar_qlmr({"estilo", pasta / "nao_existe.qlr"});
    EXPECT_EQ(execucao.codigo, 2);
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao_existe.qlr"));
}

TEST(cli_css, prints_the_snippet_for_the_codes) {
    TPastaTemporaria pasta;
    TArmazemConfig ini;
    salvar_estilo(ini, pasta / "azul.qlr", {"#0000FF", "", "", "", "", "#000080", "#E0E0FF"});
    struct TCaso {
        std::vector<std::string> argumentos;
        TCoresBarra cores;
    };
    const TCaso casos[] = {
        {{"css"}, {}},
        {{"css", "-c", "1=#FF0000", "-c", "7=#00FF00"}, {"#FF0000", "", "", "", "", "", "#00FF00"}},
        {{"css", "-e", pasta / "azul.qlr", "-c", "6="}, {"#0000FF", "", "", "", "", "", "#E0E0FF"}},
    };
    for (const TCaso& caso : casos) {
        const TExecucao execucao = executar_qlmr(caso.argumentos);
        EXPECT_EQ(execucao.codigo, 0);
        EXPECT_EQ(execucao.saida, css_moderno(caso.cores))
            << ::testing::PrintToString(caso.argumentos);
    }
}

TEST(cli_ajuda, version_and_help) {
    const TExecucao versao = executar_qlmr({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_EQ(versao.saida, std::string("qlmr ") + QLMR_VERSAO + "\n");

    for (const char* comando : {"", "inserir", "restaurar", "verificar", "estilo", "css"}) {
        std::vector<std::string> argumentos{"--help"};
        if (*comando) argumentos.insert(argumentos.begin(), comando);
        const TExecucao ajuda = executar_qlmr(argumentos);
        EXPECT_EQ(ajuda.codigo, 0) << comando;
        EXPECT_NE(ajuda.saida.find("Example"), std::string::npos) << comando;
    }
    EXPECT_NE(executar_qlmr({"--help"}).saida.find(linha_marcador), std::string::npos);
}

}  // namespace
}  // namespace qlmr::teste
