// qlmr inserir, restaurar and verificar over fixture folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "cli/rodar_qlmr.h"
#include "engine/bloco_estilo.h"
#include "estilos/arquivo_estilo.h"

namespace qlmr::teste {
namespace {

// Splits on CR LF, a lone CR or a lone LF, each ending one line. Text after the last break is a
// line too, but an empty tail adds nothing. Example: a, CR, LF, b, LF, c gives a, b and c; a, CR,
// CR, LF gives a and one empty line.
std::vector<std::string> linhas(const std::string& bytes) {
    std::vector<std::string> resultado;
    std::string atual;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            atual += bytes[i];
            continue;
        }
        // A CR directly followed by LF is one break, so CR LF and LF pages split the same way.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        resultado.push_back(std::move(atual));
        atual.clear();
    }
    if (!atual.empty()) resultado.push_back(atual);
    return resultado;
}

// The seven property lines of a page's block, in slot order.
std::vector<std::string> propriedades(const std::string& pagina) {
    const std::vector<std::string> todas = linhas(ler(pagina));
    // Takes the seven lines from ten before the end up to three before it. This assumes the
    // block's properties sit just above the page's last three lines.
    return {todas.end() - 10, todas.end() - 3};
}

std::vector<std::string> propriedades_esperadas(const TCoresBarra& cores) {
    std::vector<std::string> esperadas;
    for (int i = 0; i < total_slots; ++i)
        esperadas.push_back(std::string(tabela_slots[i].propriedade) + ":" + cores[i] + ";");
    return esperadas;
}

// The page named by each line "PAGE: what was done".
std::vector<std::string> caminhos_da_saida(const std::string& saida) {
    std::vector<std::string> caminhos;
    for (const std::string& linha : linhas(saida))
        caminhos.push_back(linha.substr(0, linha.rfind(": ")));
    return caminhos;
}

// Every test gets four files: a.htm with LF lines and no final newline, b.HTML with CR LF lines
// and an upper-case extension, sub/c.html one folder down, and notas.txt, which is not a page.
class cli_paginas : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(pasta.caminho() / "sub");
        gravar(a, "<html>\n<body>a</body>\n</html>");
        gravar(b, "<html>\r\n<body>b</body>\r\n</html>\r\n");
        gravar(c, "<p>c</p>\r\n");
        gravar(notas, "not a page\n");
    }

    TPastaTemporaria pasta;
    const std::string raiz = pasta.caminho().string();
    const std::string a = pasta / "a.htm", b = pasta / "b.HTML", c = pasta / "sub/c.html",
                      notas = pasta / "notas.txt";
};

TEST_F(cli_paginas, insert_check_restore_gives_back_every_line) {
    const std::string originais[] = {ler(a), ler(b), ler(c)};
    ASSERT_EQ(rodar_qlmr({"inserir", "-r", "-c", "1=#FF0000", raiz}).codigo, 0);

    const TExecucao verificacao = rodar_qlmr({"verificar", "-r", raiz});
    EXPECT_EQ(verificacao.codigo, 0);
    for (const std::string& pagina : {a, b, c})
        EXPECT_NE(verificacao.saida.find(pagina + ": has the block"), std::string::npos);
    // notas.txt is never listed, so files without a page extension are left out of folder runs.
    EXPECT_EQ(verificacao.saida.find("notas.txt"), std::string::npos);

    ASSERT_EQ(rodar_qlmr({"restaurar", "-r", raiz}).codigo, 0);
    int i = 0;
    // Pages are compared as lines, so the kind of line ending and a missing final newline are
    // ignored; only the text of each line counts.
    for (const std::string& pagina : {a, b, c})
        EXPECT_EQ(linhas(ler(pagina)), linhas(originais[i++]));
    EXPECT_EQ(ler(notas), "not a page\n");
    EXPECT_NE(rodar_qlmr({"verificar", "-r", raiz}).saida.find(a + ": no block"),
              std::string::npos);
}

TEST_F(cli_paginas, subfolders_only_with_r) {
    const std::string antes = ler(c);
    // Without -r the folder's own pages get the block, but sub/c.html keeps its bytes.
    ASSERT_EQ(rodar_qlmr({"inserir", "-c", "1=#FF0000", raiz}).codigo, 0);
    EXPECT_TRUE(pagina_gerada(a));
    EXPECT_EQ(ler(c), antes);
}

TEST_F(cli_paginas, codes_from_style_file_then_each_c) {
    const std::string estilo = pasta / "azul.qlr";
    TArmazemConfig ini;
    salvar_estilo(ini, estilo,
                  {"#0000FF", "#FFFFFF", "#C0C0C0", "#000000", "#808080", "#000080", "#E0E0FF"});

    // The style file is read first and each -c then applies over it: 3= clears slot 3 and 6=
    // replaces slot 6.
    const TExecucao execucao =
        rodar_qlmr({"inserir", "-e", estilo, "-c", "3=", "-c", "6=#FF0000", a});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
    EXPECT_EQ(execucao.erros, "");
    EXPECT_EQ(propriedades(a), propriedades_esperadas({"#0000FF", "#FFFFFF", "", "#000000",
                                                       "#808080", "#FF0000", "#E0E0FF"}));
}

TEST_F(cli_paginas, bad_code_warns_and_is_written_as_given) {
    // Codes that are not valid colours only warn, naming the key and the value; the exit status
    // stays 0.
    const TExecucao execucao = rodar_qlmr({"inserir", "-c", "2=azul", "-c", "5=#12345", a});
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_NE(execucao.erros.find("c_02 \"azul\""), std::string::npos);
    EXPECT_NE(execucao.erros.find("c_05 \"#12345\""), std::string::npos);
    // The bad codes are written into their slots exactly as given.
    EXPECT_EQ(propriedades(a), propriedades_esperadas({"", "azul", "", "", "#12345", "", ""}));
}

TEST_F(cli_paginas, read_only_page_of_a_folder_is_counted_and_skipped) {
    chmod(b.c_str(), 0444);
    const std::string antes = ler(b);
    // In a folder run a read-only page is skipped and counted in a warning, without failing the
    // run.
    const TExecucao execucao = rodar_qlmr({"inserir", "-c", "1=#FF0000", raiz});
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_NE(execucao.erros.find("1 read-only page(s) skipped"), std::string::npos);
    EXPECT_EQ(ler(b), antes);
    EXPECT_TRUE(pagina_gerada(a));

    const TExecucao direta = rodar_qlmr({"inserir", "-c", "1=#FF0000", b});
    // Named directly, the same page is a failure: exit status 1 with the write error, and its
    // bytes unchanged.
    EXPECT_EQ(direta.codigo, 1);
    EXPECT_NE(direta.erros.find("Cannot create file"), std::string::npos);
    EXPECT_EQ(ler(b), antes);
}

TEST_F(cli_paginas, missing_page_fails_and_the_others_are_done) {
    const std::string ausente = pasta / "ausente.html";
    // The missing page sits between two good ones; both good pages are still done, and the run
    // exits 1.
    const TExecucao execucao = rodar_qlmr({"inserir", "-c", "1=#FF0000", a, ausente, b});
    EXPECT_EQ(execucao.codigo, 1);
    EXPECT_NE(execucao.erros.find(ausente + ": Cannot open file"), std::string::npos);
    EXPECT_TRUE(pagina_gerada(a));
    EXPECT_TRUE(pagina_gerada(b));

    const TExecucao verificacao = rodar_qlmr({"verificar", a, ausente});
    EXPECT_EQ(verificacao.codigo, 1);
    EXPECT_NE(verificacao.erros.find("Cannot open file"), std::string::npos);
}

TEST_F(cli_paginas, broken_block_reports_the_engine_text) {
    // The marker line followed only by blank lines. restaurar must pass on the engine's message,
    // prefixed with the page path, and exit 1.
    gravar(c, std::string(linha_marcador) + "\r\n" + std::string(14, '\n'));
    const TExecucao execucao = rodar_qlmr({"restaurar", "-r", raiz});
    EXPECT_EQ(execucao.codigo, 1);
    EXPECT_NE(execucao.erros.find(c + ": List index out of bounds (-1)"), std::string::npos);
}

TEST_F(cli_paginas, usage_errors_exit_2_and_touch_nothing) {
    const std::string antes = ler(a);
    // Every case must exit 2 with a message on standard error. The cases are: no command, an
    // unknown command, inserir without pages or with nothing but pages, slots outside 1 to 7, a
    // code without a slot or holding a newline, zero jobs, an empty or missing style path, an
    // unknown option, -c given to verificar, estilo without a file, and css with slot 9.
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"apagar", a},
        {"inserir"},
        {"inserir", a},
        {"inserir", "-r", raiz},
        {"inserir", "-e", "", a},
        {"inserir", "-c", "8=#FF0000", a},
        {"inserir", "-c", "0=#FF0000", a},
        {"inserir", "-c", "#FF0000", a},
        {"inserir", "-c", "1=#FF0000\n<script>", a},
        {"inserir", "-j", "0", a},
        {"inserir", "-e", pasta / "nao_existe.qlr", a},
        {"inserir", "--nada", a},
        {"verificar", "-c", "1=#FF0000", a},
        {"estilo"},
        {"css", "-c", "9=#000000"},
    };
    for (const auto& argumentos : casos) {
        const TExecucao execucao = rodar_qlmr(argumentos);
        EXPECT_EQ(execucao.codigo, 2) << ::testing::PrintToString(argumentos);
        EXPECT_FALSE(execucao.erros.empty()) << ::testing::PrintToString(argumentos);
    }
    EXPECT_EQ(ler(a), antes);
}

TEST_F(cli_paginas, output_keeps_the_page_order_with_parallel_jobs) {
    std::vector<std::string> paginas;
    for (int i = 0; i < 300; ++i) {
        paginas.push_back(pasta / ("sub/p" + std::to_string(i) + ".html"));
        // Page sizes step from 0 to 24000 bytes by i % 7, so the pages take unequal work.
        gravar(paginas.back(), std::string(static_cast<std::size_t>(i % 7) * 4000, 'x') + "\n");
    }
    // A fixed seed gives the same shuffled order on every run. The output must follow this
    // argument order, not the order in which jobs finish.
    std::shuffle(paginas.begin(), paginas.end(), std::mt19937(7));
    std::vector<std::string> argumentos{"inserir", "-v", "-j", "4", "-c", "1=#FF0000"};
    argumentos.insert(argumentos.end(), paginas.begin(), paginas.end());
    const TExecucao execucao = rodar_qlmr(argumentos);
    ASSERT_EQ(execucao.codigo, 0) << execucao.erros;
    std::string esperada;
    for (const std::string& pagina : paginas) esperada += pagina + ": written\n";
    EXPECT_EQ(execucao.saida, esperada + "300 written\n");

    // verificar with one job gives the reference folder order, which restaurar with four jobs must
    // reproduce.
    const TExecucao uma = rodar_qlmr({"verificar", "-r", raiz});
    const TExecucao quatro = rodar_qlmr({"restaurar", "-v", "-r", "-j", "4", raiz});
    std::vector<std::string> restauradas = caminhos_da_saida(quatro.saida);
    ASSERT_FALSE(restauradas.empty());
    // All 300 generated pages had the block. a, b and c were not given to inserir here, so they
    // are the three without one.
    EXPECT_EQ(restauradas.back(), "300 restored, 3 without a block");
    restauradas.pop_back();
    EXPECT_EQ(restauradas, caminhos_da_saida(uma.saida));
    // 303 lines: the 300 pages plus a, b and c; notas.txt is not listed.
    EXPECT_EQ(restauradas.size(), 303u);
}

TEST_F(cli_paginas, a_page_named_twice_is_handled_once) {
    // a comes once from the folder and once by name. c lies below the folder and is left out
    // without -r, so two pages remain: two page lines plus the count make three.
    const TExecucao execucao = rodar_qlmr({"inserir", "-v", "-c", "1=#FF0000", raiz, a});
    EXPECT_EQ(execucao.codigo, 0);
    EXPECT_EQ(linhas(execucao.saida).size(), 3u);
    EXPECT_TRUE(execucao.saida.ends_with("\n2 written\n")) << execucao.saida;
}

// -v names every page with what was done, read-only pages skipped in folders too; errors keep
// to standard error; the last line counts each kind.
TEST_F(cli_paginas, verbose_names_each_page_and_counts_each_kind) {
    // b is made read-only so that one page of the folder is skipped in both runs.
    chmod(b.c_str(), 0444);
    const std::string ausente = pasta / "ausente.html";
    struct TCaso {
        std::vector<std::string> argumentos;
        std::string feito;
    };
    const TCaso casos[] = {
        {{"inserir", "-v", "-c", "1=#FF0000", raiz, ausente}, "written"},
        {{"restaurar", "-v", raiz, ausente}, "restored"},
    };
    for (const TCaso& caso : casos) {
        const TExecucao execucao = rodar_qlmr(caso.argumentos);
        EXPECT_EQ(execucao.codigo, 1) << caso.feito;
        // The skipped b is listed before a. The missing page gets no line of its own on standard
        // output but counts as failed; its error goes only to standard error.
        EXPECT_EQ(execucao.saida, b + ": skipped as read-only\n" + a + ": " + caso.feito + "\n1 " +
                                      caso.feito + ", 1 skipped as read-only, 1 failed\n");
        EXPECT_NE(execucao.erros.find(ausente + ": Cannot open file"), std::string::npos)
            << execucao.erros;
    }
}

}  // namespace
}  // namespace qlmr::teste
