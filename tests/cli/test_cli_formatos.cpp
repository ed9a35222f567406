// The two page formats through qlmr: inserir -m, what verificar and -v say, and the warning for
// pages whose DOCTYPE the classic marker line hides.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli/rodar_qlmr.h"
#include "engine/bloco_moderno.h"
#include "engine/formato_pagina.h"

namespace qlmr::teste {
namespace {

// CR LF lines, so that the classic format, which writes every line with CR LF, gives it back
// byte for byte too.
const std::string pagina_simples =
    "<html>\r\n<head><title>t</title></head>\r\n<body>x</body>\r\n"
    "</html>\r\n";

using TArgumentos = std::vector<std::string>;

TArgumentos mais(TArgumentos argumentos, const std::string& pagina) {
    argumentos.push_back(pagina);
    return argumentos;
}

ino_t inode(const std::string& caminho) {
    struct stat estado {};
    ::stat(caminho.c_str(), &estado);
    return estado.st_ino;
}

bool tem_classico(const std::string& bytes) { return comeca_com_marcador(bytes); }
bool tem_moderno(const std::string& bytes) {
    return bytes.find(marca_inicio_moderno) != std::string::npos;
}

class cli_formatos : public ::testing::Test {
  protected:
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "pagina.html";
};

// Each step runs on the page left by the one before: the formats replace each other, a page
// never carries both, verificar names the one there, and restaurar gives back the first bytes.
TEST_F(cli_formatos, each_format_replaces_the_other_and_verificar_names_it) {
    gravar(pagina, pagina_simples);
    struct TPasso {
        TArgumentos argumentos;
        std::string verificado;
    };
    const TPasso passos[] = {
        {{"inserir", "-m", "-c", "1=#FF0000"}, "has the block (modern)"},
        {{"inserir", "-c", "1=#FF0000"}, "has the block (classic)"},
        {{"inserir", "--moderno", "-c", "7=#00FF00"}, "has the block (modern)"},
        {{"restaurar"}, "no block"},
        {{"inserir", "-c", "7=#00FF00"}, "has the block (classic)"},
        {{"restaurar"}, "no block"},
    };
    for (const TPasso& passo : passos) {
        SCOPED_TRACE(::testing::PrintToString(passo.argumentos));
        const TExecucao execucao = rodar_qlmr(mais(passo.argumentos, pagina));
        ASSERT_EQ(execucao.codigo, 0) << execucao.erros;
        const TExecucao verificacao = rodar_qlmr({"verificar", pagina});
        EXPECT_EQ(verificacao.saida, pagina + ": " + passo.verificado + "\n");
        const std::string bytes = ler(pagina);
        EXPECT_EQ(tem_moderno(bytes), passo.verificado.ends_with("(modern)"));
        EXPECT_EQ(tem_classico(bytes), passo.verificado.ends_with("(classic)"));
        if (passo.verificado == "no block") {
            EXPECT_EQ(bytes, pagina_simples);
        }
    }
}

// The modern block goes in before </head> and nothing else of the page changes.
TEST_F(cli_formatos, modern_block_sits_before_head_end_and_keeps_the_rest) {
    const std::string antes = "<!DOCTYPE html>\n<html><HEAD>\n</HEAD>\n<body>\n</body></html>";
    gravar(pagina, antes);
    ASSERT_EQ(rodar_qlmr({"inserir", "-m", "-c", "1=#123456", pagina}).codigo, 0);
    const std::string depois = ler(pagina);
    const std::size_t inicio = depois.find(marca_inicio_moderno);
    ASSERT_EQ(inicio, antes.find("</HEAD>"));
    const std::string fim = std::string(marca_fim_moderno) + "\n";
    const std::size_t depois_do_bloco = depois.find(fim) + fim.size();
    EXPECT_EQ(depois.substr(0, inicio) + depois.substr(depois_do_bloco), antes);
    EXPECT_NE(depois.find("#123456"), std::string::npos);
}

// With -v, inserir tells a page it wrote from one it only read: a page that already carries the
// same block in the same format is left alone, the file itself untouched.
TEST_F(cli_formatos, verbose_tells_written_unchanged_restored_and_no_block) {
    struct TCaso {
        const char* nome;
        TArgumentos preparo;  // run first, when not empty
        TArgumentos argumentos;
        std::string feito, contagem;
    };
    const TArgumentos classico = {"inserir", "-c", "1=#FF0000"};
    const TArgumentos moderno = {"inserir", "-m", "-c", "1=#FF0000"};
    const TCaso casos[] = {
        {"first classic", {}, classico, "written", "1 written"},
        {"same classic again", classico, classico, "unchanged", "1 unchanged"},
        {"same modern again", moderno, moderno, "unchanged", "1 unchanged"},
        {"new colours", classico, {"inserir", "-c", "1=#0000FF"}, "written", "1 written"},
        {"same colours, other format", classico, moderno, "written", "1 written"},
        {"restore a classic page", classico, {"restaurar"}, "restored", "1 restored"},
        {"restore a modern page", moderno, {"restaurar"}, "restored", "1 restored"},
        {"restore a page without a block", {}, {"restaurar"}, "no block", "1 without a block"},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravar(pagina, pagina_simples);
        if (!caso.preparo.empty()) {
            ASSERT_EQ(rodar_qlmr(mais(caso.preparo, pagina)).codigo, 0);
        }
        const std::string bytes = ler(pagina);
        const ino_t antes = inode(pagina);

        TArgumentos argumentos = caso.argumentos;
        argumentos.insert(argumentos.begin() + 1, "-v");
        const TExecucao execucao = rodar_qlmr(mais(argumentos, pagina));
        EXPECT_EQ(execucao.codigo, 0) << execucao.erros;
        EXPECT_EQ(execucao.saida, pagina + ": " + caso.feito + "\n" + caso.contagem + "\n");
        const bool intocada = caso.feito == "unchanged" || caso.feito == "no block";
        EXPECT_EQ(ler(pagina) == bytes && inode(pagina) == antes, intocada);
    }
}

TEST_F(cli_formatos, counts_mix_the_kinds_in_a_fixed_order) {
    const std::string a = pasta / "a.html", b = pasta / "b.html", c = pasta / "c.html";
    for (const std::string& p : {a, b, c}) gravar(p, pagina_simples);
    ASSERT_EQ(rodar_qlmr({"inserir", "-m", "-c", "1=#FF0000", a, b}).codigo, 0);
    const TExecucao execucao = rodar_qlmr({"inserir", "-v", "-m", "-c", "1=#FF0000", a, b, c});
    EXPECT_EQ(execucao.saida, a + ": unchanged\n" + b + ": unchanged\n" + c +
                                  ": written\n1 written, 2 unchanged\n");
}

// The classic marker line turns a leading DOCTYPE into a bogus comment: one line at the end
// of the run counts such pages and names the option that avoids it; the exit status stays.
TEST_F(cli_formatos, classic_insertion_warns_once_for_pages_opening_with_a_doctype) {
    struct TCaso {
        const char* nome;
        TArgumentos argumentos;
        std::string contagem;  // empty: no warning
    };
    const TCaso casos[] = {
        {"classic", {"inserir", "-c", "1=#FF0000"}, "2 page(s)"},
        {"classic, verbose and one job",
         {"inserir", "-v", "-j", "1", "-c", "1=#FF0000"},
         "2 page(s)"},
        {"modern", {"inserir", "-m", "-c", "1=#FF0000"}, ""},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TPastaTemporaria site;
        gravar(site / "a.html", "<!DOCTYPE html>\n<html><head></head><body></body></html>\n");
        gravar(site / "b.html", "\xEF\xBB\xBF \r\n<!doctype HTML>\r\n<html></html>\r\n");
        gravar(site / "c.html", "<html><!DOCTYPE html></html>\n");
        gravar(site / "d.html", "");
        const TExecucao execucao = rodar_qlmr(mais(caso.argumentos, site.caminho().string()));
        EXPECT_EQ(execucao.codigo, 0);
        if (caso.contagem.empty()) {
            EXPECT_EQ(execucao.erros, "");
            continue;
        }
        EXPECT_TRUE(execucao.erros.starts_with("qlmr: warning: " + caso.contagem))
            << execucao.erros;
        EXPECT_EQ(execucao.erros.find('\n'), execucao.erros.size() - 1) << "one line";
        for (const char* palavra : {"DOCTYPE", "quirks mode", "--moderno"})
            EXPECT_NE(execucao.erros.find(palavra), std::string::npos) << palavra;
    }
}

// The warning counts only pages that took the block: a failing page neither adds to it nor
// loses its own exit status.
TEST_F(cli_formatos, warning_leaves_a_failure_its_exit_status) {
    const std::string ausente = pasta / "ausente.html";
    gravar(pagina, "<!DOCTYPE html>\n<p>x</p>\n");
    const TExecucao execucao = rodar_qlmr({"inserir", "-c", "1=#FF0000", pagina, ausente});
    EXPECT_EQ(execucao.codigo, 1);
    EXPECT_NE(execucao.erros.find(ausente + ": Cannot open file"), std::string::npos);
    EXPECT_TRUE(execucao.erros.ends_with("\n") &&
                execucao.erros.find("qlmr: warning: 1 page(s)") != std::string::npos)
        << execucao.erros;
}

}  // namespace
}  // namespace qlmr::teste
