// The recent style files list: its rules, and how it is kept in the store.
#include "estilos/lista_recentes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

namespace qlmr {
namespace {

using lista = std::vector<std::string>;

// One step applied to a fresh list; acao picks the list method to call, and caminho goes unused
// for limpar.
struct TPasso {
    enum { adicionar, remover, limpar } acao;
    std::string caminho;
};

struct TCasoLista {
    const char* nome;
    std::vector<TPasso> passos;
    lista esperado;
};

// Taken together, the cases fix the rules. The list holds at most four entries, newest first. A
// path that matches an entry regardless of letter case moves that entry to the top and keeps its
// first spelling. Empty or whitespace-only paths are dropped. remover matches regardless of case
// and leaves the other entries in order.
TEST(lista_recentes, regras_de_adicionar_remover_e_limpar) {
    using enum decltype(TPasso::acao);
    const std::vector<TCasoLista> casos = {
        {"five adds keep the last four, newest first",
         {{adicionar, "/1"},
          {adicionar, "/2"},
          {adicionar, "/3"},
          {adicionar, "/4"},
          {adicionar, "/5"}},
         {"/5", "/4", "/3", "/2"}},
        {"a path held in another case moves up with its first spelling",
         {{adicionar, "/a/Azul.qlr"},
          {adicionar, "/b"},
          {adicionar, "/c"},
          {adicionar, "/A/AZUL.QLR"}},
         {"/a/Azul.qlr", "/c", "/b"}},
        {"empty and blank paths are ignored",
         {{adicionar, "/a"}, {adicionar, ""}, {adicionar, "   "}, {adicionar, "\t"}},
         {"/a"}},
        {"remove without regard to case, others keep order",
         {{adicionar, "/a"}, {adicionar, "/B"}, {adicionar, "/c"}, {remover, "/b"}},
         {"/c", "/a"}},
        {"removing a path not held changes nothing", {{adicionar, "/a"}, {remover, "/z"}}, {"/a"}},
        {"clear", {{adicionar, "/a"}, {adicionar, "/b"}, {limpar, ""}}, {}},
    };
    for (const auto& caso : casos) {
        // A new list for each case, so one case's steps never reach the next.
        TListaRecentes recentes;
        for (const auto& passo : caso.passos) {
            if (passo.acao == adicionar) recentes.adicionar(passo.caminho);
            if (passo.acao == remover) recentes.remover(passo.caminho);
            if (passo.acao == limpar) recentes.limpar();
        }
        EXPECT_EQ(recentes.itens(), caso.esperado) << caso.nome;
        // quantidade must agree with the size of itens in every case, including the empty one.
        EXPECT_EQ(recentes.quantidade(), caso.esperado.size()) << caso.nome;
    }
}

class ListaNoArmazem : public ::testing::Test {
  protected:
    // Each test in this fixture reads and writes one INI file inside its own temporary folder.
    void SetUp() override { armazem.usar_arquivo_ini(pasta / "QLMR.ini"); }
    void gravar(const std::string& bytes) { teste::gravar(pasta / "QLMR.ini", bytes); }
    std::string ler() { return teste::ler(pasta / "QLMR.ini"); }

    teste::TPastaTemporaria pasta;
    TArmazemConfig armazem;
};

TEST_F(ListaNoArmazem, carregar_para_no_primeiro_ausente_ou_vazio) {
    // carregar reads H0, H1, ... in order and stops at the first key that is absent or empty. It
    // keeps at most four entries and matches section and key names regardless of case. It drops a
    // later entry that differs only in case, and gives an empty list when the section or the file
    // is missing.
    const std::vector<std::pair<std::string, lista>> casos = {
        {"[Lista]\r\nH0=/a\r\nH1=/b\r\nH2=/c\r\nH3=/d\r\nH4=/e\r\n", {"/a", "/b", "/c", "/d"}},
        {"[Lista]\r\nH0=/a\r\nH1=\r\nH2=/c\r\nH3=/d\r\n", {"/a"}},
        {"[Lista]\r\nH0=/a\r\nH2=/c\r\n", {"/a"}},
        {"[lista]\r\nh0=/a/Azul.qlr\r\nh1=/A/AZUL.QLR\r\nh2=/b\r\n", {"/a/Azul.qlr", "/b"}},
        {"[Config]\r\nZeros=Q00\r\n", {}},
        {"", {}},
    };
    for (const auto& [arquivo, esperado] : casos) {
        gravar(arquivo);
        TListaRecentes recentes;
        // The entry added first must be gone afterwards, so carregar replaces the list instead of
        // merging into it.
        recentes.adicionar("/antigo");
        recentes.carregar(armazem);
        EXPECT_EQ(recentes.itens(), esperado) << arquivo;
    }
}

TEST_F(ListaNoArmazem, salvar_troca_a_secao_inteira_e_guarda_o_resto) {
    const std::string config = "[Config]\r\nZeros=Q1234\r\n";
    // A stale three-entry section after a blank line; salvar must replace all of it.
    gravar(config + "\r\n[Lista]\r\nH0=/velho0\r\nH1=/velho1\r\nH2=/velho2\r\n");
    TListaRecentes recentes;
    recentes.adicionar("/Meus Estilos/ação.qlr");
    recentes.adicionar("/b.qlr");
    recentes.salvar(armazem);
    // H0 holds the newest entry, the blank line before the section and the [Config] section keep
    // their bytes, and non-ASCII path bytes are written as they stand.
    EXPECT_EQ(ler(), config + "\r\n[Lista]\r\nH0=/b.qlr\r\nH1=/Meus Estilos/ação.qlr\r\n");

    TListaRecentes de_volta;
    // Loading what was saved gives back the same entries in the same order.
    de_volta.carregar(armazem);
    EXPECT_EQ(de_volta.itens(), recentes.itens());
}

TEST_F(ListaNoArmazem, lista_vazia_nao_deixa_secao) {
    const std::string config = "[Config]\r\nZeros=Q1234\r\n";
    gravar(config + "[Lista]\r\nH0=/velho0\r\n");
    // Saving an empty list removes the section header as well, not just its keys.
    TListaRecentes().salvar(armazem);
    EXPECT_EQ(ler(), config);
}

TEST_F(ListaNoArmazem, caminho_com_quebra_de_linha_fica_de_fora) {
    TListaRecentes recentes;
    recentes.adicionar("/a.qlr");
    // A path with a line break can't sit on one INI line. salvar leaves it out and numbers the
    // rest with no gap, so carregar, which stops at the first missing key, still sees them all.
    recentes.adicionar("/linha\nquebrada.qlr");
    recentes.adicionar("/b.qlr");
    recentes.salvar(armazem);
    EXPECT_EQ(ler(), "[Lista]\r\nH0=/b.qlr\r\nH1=/a.qlr\r\n");
}

// Closing the window must not fail for a settings file that can't be written.
TEST(lista_recentes, armazem_do_usuario_que_nao_grava_nao_lanca) {
    teste::TPastaTemporaria pasta;
    // The test changes the process environment, so the old value is kept here and put back at the
    // end.
    const char* antes = std::getenv("XDG_CONFIG_HOME");
    const std::string guardado = antes ? antes : "";
    setenv("XDG_CONFIG_HOME", pasta.caminho().c_str(), 1);
    // A folder where QLMR.ini would go makes the write fail with a system reason.
    std::filesystem::create_directories(pasta / "QLMR/QLMR.ini");
    TArmazemConfig armazem;
    armazem.usar_usuario();
    TListaRecentes recentes;
    recentes.carregar(armazem);
    recentes.adicionar("/a.qlr");
    // For the user store, salvar must not throw; the failure is recorded in erro_escrita instead.
    EXPECT_NO_THROW(recentes.salvar(armazem));
    ASSERT_TRUE(armazem.erro_escrita().has_value());
    EXPECT_EQ(armazem.erro_escrita()->motivo, "Is a directory");
    if (antes) {
        setenv("XDG_CONFIG_HOME", guardado.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace qlmr
