// The built qlmr as a shell sees it: its exit statuses and its help on standard output.
#include <gtest/gtest.h>

#include "comum/executar_programa.h"
#include "comum/pasta_temporaria.h"

namespace qlmr::teste {
namespace {

// Each case runs the built binary with its own arguments and checks the exit status and a piece of
// standard output. An empty na_saida always matches, because find("") returns 0. The cases expect
// status 1 when the named file is missing, and 2 when a command lacks what it needs.
TEST(cli_processo, exit_statuses_and_help) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "a.html";
    gravar(pagina, "<p>a</p>\r\n");
    struct TCaso {
        std::vector<std::string> argumentos;
        int codigo;
        std::string na_saida;
    };
    const TCaso casos[] = {
        {{"--version"}, 0, std::string("qlmr ") + QLMR_VERSAO + "\n"},
        {{"--help"}, 0, "Run 'qlmr COMMAND --help'"},
        {{"inserir", "--help"}, 0, "--recursive"},
        {{"verificar", pagina}, 0, pagina + ": no block\n"},
        {{"inserir", "-c", "1=#FF0000", pasta / "ausente.html"}, 1, ""},
        {{"apagar"}, 2, ""},
        {{"inserir", pagina}, 2, ""},
    };
    for (const TCaso& caso : casos) {
        // QLMR_BINARIO goes first, as argv[0], which iniciar_programa spawns as a path with no
        // PATH lookup.
        std::vector<std::string> argumentos{QLMR_BINARIO};
        argumentos.insert(argumentos.end(), caso.argumentos.begin(), caso.argumentos.end());
        const TResultado resultado = executar_programa(argumentos);
        SCOPED_TRACE(::testing::PrintToString(caso.argumentos));
        EXPECT_EQ(resultado.codigo, caso.codigo);
        EXPECT_NE(resultado.saida.find(caso.na_saida), std::string::npos) << resultado.saida;
    }
    // Every case has run by this point. The page must still hold its original CR LF bytes, so
    // neither the verification nor the failed insertion may have rewritten it.
    EXPECT_EQ(ler(pagina), "<p>a</p>\r\n");
}

}  // namespace
}  // namespace qlmr::teste
