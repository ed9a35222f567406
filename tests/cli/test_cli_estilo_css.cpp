// qlmr estilo, css, --help and --version, and what stands in the way of a style file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/rodar_qlmr.h"
#include "engine/bloco_estilo.h"
#include "engine/bloco_moderno.h"
#include "engine/css_barra.h"
#include "estilos/arquivo_estilo.h"

namespace qlmr::teste {
namespace {

// Builds the exact text estilo prints: one key=code line per slot, in table order. An empty code
// gives a bare key= line.
std::string listagem(const TCoresBarra& cores) {
    std::string texto;
    for (int i = 0; i < total_slots; ++i)
        texto += std::string(tabela_slots[i].chave) + "=" + cores[i] + "\n";
    return texto;
}

TEST(cli_estilo, prints_the_seven_codes) {
    TPastaTemporaria pasta;
    // The empty second slot checks that an unset code is still listed, not dropped.
    const TCoresBarra cores{"#0000FF", "", "#C0C0C0", "#000000", "#808080", "#000080", "#E0E0FF"};
    TArmazemConfig ini;
    salvar_estilo(ini, pasta / "azul.qlr", cores);
    const TExecucao execucao = rodar_qlmr({"estilo", pasta / "azul.qlr"});
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_EQ(execucao.saida, listagem(cores));
}

TEST(cli_estilo, c_creates_a_missing_file_with_all_seven_keys) {
    TPastaTemporaria pasta;
    const std::string arquivo = pasta / "novo.qlr";
    const TExecucao execucao =
        rodar_qlmr({"estilo", arquivo, "-c", "1=#FF0000", "-c", "7=#00FF00"});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
    // Slots not named by -c stay empty, both in the output and in the saved file.
    const TCoresBarra esperadas{"#FF0000", "", "", "", "", "", "#00FF00"};
    EXPECT_EQ(execucao.saida, listagem(esperadas));
    EXPECT_EQ(carregar_estilo(arquivo), esperadas);
    // The file holds a line for slot 4 although it was never set, so all seven keys are written.
    EXPECT_NE(ler(arquivo).find("c_04="), std::string::npos);
}

TEST(cli_estilo, c_changes_only_its_slots_and_keeps_other_content) {
    TPastaTemporaria pasta;
    const std::string arquivo = pasta / "azul.qlr";
    TArmazemConfig ini;
    salvar_estilo(ini, arquivo,
                  {"#0000FF", "#FFFFFF", "#C0C0C0", "#000000", "#808080", "#000080", "#E0E0FF"});
    // Appends a comment and a foreign section after the saved style, in CR LF lines.
    gravar(arquivo, ler(arquivo) + "; comentário do autor\r\n[Outra]\r\nchave=valor\r\n");

    // 2= clears slot 2 and 6= replaces slot 6; every other slot keeps the file's code.
    const TExecucao execucao = rodar_qlmr({"estilo", arquivo, "-c", "2=", "-c", "6=#FF0000"});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
    const TCoresBarra esperadas{"#0000FF", "",        "#C0C0C0", "#000000",
                                "#808080", "#FF0000", "#E0E0FF"};
    EXPECT_EQ(execucao.saida, listagem(esperadas));
    EXPECT_EQ(carregar_estilo(arquivo), esperadas);
    const std::string texto = ler(arquivo);
    // The appended lines must survive the rewrite byte for byte.
    EXPECT_NE(texto.find("; comentário do autor\r\n[Outra]\r\nchave=valor\r\n"), std::string::npos);
}

TEST(cli_css, prints_the_snippet_for_the_codes) {
    TPastaTemporaria pasta;
    TArmazemConfig ini;
    salvar_estilo(ini, pasta / "azul.qlr", {"#0000FF", "", "", "", "", "#000080", "#E0E0FF"});
    struct TCaso {
        std::vector<std::string> argumentos;
        TCoresBarra cores;
    };
    // With no codes the snippet is all empty. -c alone sets only its own slots. -e loads the file,
    // and the later 6= clears its slot 6.
    const TCaso casos[] = {
        {{"css"}, {}},
        {{"css", "-c", "1=#FF0000", "-c", "7=#00FF00"}, {"#FF0000", "", "", "", "", "", "#00FF00"}},
        {{"css", "-e", pasta / "azul.qlr", "-c", "6="}, {"#0000FF", "", "", "", "", "", "#E0E0FF"}},
    };
    for (const TCaso& caso : casos) {
        const TExecucao execucao = rodar_qlmr(caso.argumentos);
        EXPECT_EQ(execucao.codigo, 0);
        // The expected text comes from css_moderno of the expected codes, so only which codes
        // reach the snippet is under test.
        EXPECT_EQ(execucao.saida, css_moderno(caso.cores))
            << ::testing::PrintToString(caso.argumentos);
    }
}

// A folder, a device, a pipe, a missing or a closed file is named with its reason, the same for
// -e and for the file of estilo; nothing is written, not even by estilo -c.
TEST(cli_estilo, unusable_style_file_is_a_usage_error_naming_file_and_reason) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "a.html", cano = pasta / "cano.qlr",
                      fechado = pasta / "fechado.qlr", falta = pasta / "falta.qlr",
                      raiz = pasta.caminho().string();
    gravar(pagina, "<p>a</p>\r\n");
    // An empty file with every permission bit cleared, so a reader that is not root is refused.
    gravar(fechado, "");
    ::chmod(fechado.c_str(), 0);
    // A named pipe stands for a path that exists but is not a regular file.
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    struct TCaso {
        std::vector<std::string> argumentos;
        std::string arquivo, motivo;
    };
    // Each case pairs a command line with the path and the reason the message must quote. The
    // folder and the pipe are tried both with and without -c.
    std::vector<TCaso> casos = {
        {{"inserir", "-e", raiz, pagina}, raiz, "Is a directory"},
        {{"inserir", "-e", falta, pagina}, falta, "No such file or directory"},
        {{"css", "-e", "/dev/null"}, "/dev/null", "not a regular file"},
        {{"css", "-e", cano}, cano, "not a regular file"},
        {{"estilo", raiz}, raiz, "Is a directory"},
        {{"estilo", raiz, "-c", "1=#FF0000"}, raiz, "Is a directory"},
        {{"estilo", cano, "-c", "1=#FF0000"}, cano, "not a regular file"},
        {{"estilo", falta}, falta, "No such file or directory"},
    };
    // Root reads a file without permission bits all the same.
    if (::geteuid() != 0) casos.push_back({{"estilo", fechado}, fechado, "Permission denied"});
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.argumentos));
        const TExecucao execucao = rodar_qlmr(caso.argumentos);
        // Exit status 2 marks a usage error, and nothing reaches standard output.
        EXPECT_EQ(execucao.codigo, 2);
        EXPECT_EQ(execucao.saida, "");
        // The message quotes the path, then gives the reason after a colon.
        EXPECT_NE(execucao.erros.find("\"" + caso.arquivo + "\": " + caso.motivo),
                  std::string::npos)
            << execucao.erros;
        EXPECT_EQ(execucao.erros.find("--style"), std::string::npos) << execucao.erros;
    }
    // The page got no block, and no file was created at the missing path.
    EXPECT_EQ(ler(pagina), "<p>a</p>\r\n");
    EXPECT_FALSE(std::filesystem::exists(falta));
}

TEST(cli_ajuda, version_and_help_of_each_command) {
    const TExecucao versao = rodar_qlmr({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    // The version line is the program name, the built-in version and a newline.
    EXPECT_EQ(versao.saida, std::string("qlmr ") + QLMR_VERSAO + "\n");

    for (const char* comando : {"", "inserir", "restaurar", "verificar", "estilo", "css"}) {
        std::vector<std::string> argumentos{"--help"};
        // An empty command stands for the general help; otherwise the command comes before --help.
        if (*comando) argumentos.insert(argumentos.begin(), comando);
        const TExecucao ajuda = rodar_qlmr(argumentos);
        EXPECT_EQ(ajuda.codigo, 0) << comando;
        EXPECT_NE(ajuda.saida.find("Example"), std::string::npos) << comando;
        EXPECT_EQ(ajuda.erros, "") << comando;
    }
    const std::string geral = rodar_qlmr({"--help"}).saida;
    // The general help shows the classic marker line and the modern start mark. The help of
    // inserir lists the short and long modern option together.
    EXPECT_NE(geral.find(linha_marcador), std::string::npos);
    EXPECT_NE(geral.find(marca_inicio_moderno), std::string::npos);
    EXPECT_NE(rodar_qlmr({"inserir", "--help"}).saida.find("-m,--moderno"), std::string::npos);
}

// A word that is not a command, or none at all, gets the list of commands.
TEST(cli_ajuda, unknown_or_missing_command_lists_the_commands) {
    struct TCaso {
        std::vector<std::string> argumentos;
        std::string queixa;
    };
    // The capitalised Inserir is refused, so commands match case-sensitively.
    const TCaso casos[] = {
        {{"apagar", "a.html"}, "unknown command \"apagar\""},
        {{"Inserir"}, "unknown command \"Inserir\""},
        {{}, "no command given"},
    };
    for (const TCaso& caso : casos) {
        const TExecucao execucao = rodar_qlmr(caso.argumentos);
        EXPECT_EQ(execucao.codigo, 2) << caso.queixa;
        EXPECT_NE(execucao.erros.find(caso.queixa), std::string::npos) << execucao.erros;
        // Each command must appear at the start of a line, indented two spaces and followed by a
        // space.
        for (const char* comando : {"inserir", "restaurar", "verificar", "estilo", "css"})
            EXPECT_NE(execucao.erros.find("\n  " + std::string(comando) + " "), std::string::npos)
                << comando;
    }
}

}  // namespace
}  // namespace qlmr::teste
