// The hidden temporary files of killed writers go; nothing else in the folder does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "comum/pasta_temporaria.h"
#include "platform/arquivos.h"
#include "platform/temporarios.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;
namespace fs = std::filesystem;

// Returns the pid of a child that has exited and been reaped.
pid_t pid_morto() {
    pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return filho;
}

TEST(temporarios, so_os_de_escritores_mortos_saem) {
    TPastaTemporaria pasta;
    const std::string morto = std::to_string(pid_morto()), vivo = std::to_string(::getpid());
    const std::set<std::string> ficam = {
        ".qlmr-" + vivo + "-aB3dE9",  // a writer at work
        ".qlmr-Xy12ab",               // an older writer's name: no id in it
        ".qlmr-" + morto + "-abc",    // not a name this program makes
        ".qlmr-" + morto + "-abcdef.bak",
        "qlmr-" + morto + "-abcdef",
        "pagina.html",
    };
    for (const auto& nome : ficam) gravar(pasta / nome, "x");
    // Of everything made here, only this entry is expected to go: a regular file named .qlmr-, the
    // dead pid, a dash and six characters.
    gravar(pasta / (".qlmr-" + morto + "-aB3dE9"), "sobra");
    // A folder with a matching name is kept, so removal is limited to regular files.
    fs::create_directory(pasta.caminho() / (".qlmr-" + morto + "-pasta1"));

    // The return value is the number of files removed.
    EXPECT_EQ(remover_temporarios_mortos(pasta.caminho().string()), 1);
    std::set<std::string> esperado = ficam;
    esperado.insert(".qlmr-" + morto + "-pasta1");
    EXPECT_EQ(nomes_na_pasta(pasta), esperado);
}

TEST(temporarios, o_gravador_limpa_a_pasta_antes_de_escrever) {
    TPastaTemporaria pasta;
    const std::string sobra = ".qlmr-" + std::to_string(pid_morto()) + "-zzzzzz";
    gravar(pasta / sobra, "sobra");
    // substituir_arquivo clears a dead writer's leftover from the target folder before writing, so
    // only the page remains.
    substituir_arquivo(pasta / "p.html", "novo");
    EXPECT_EQ(nomes_na_pasta(pasta), std::set<std::string>{"p.html"});
}

TEST(temporarios, nome_leva_o_id_do_gravador) {
    // The name puts this process's id between the prefix and six X's, the same form the test above
    // treats as a writer at work.
    EXPECT_EQ(modelo_temporario("/a/b"), "/a/b/.qlmr-" + std::to_string(::getpid()) + "-XXXXXX");
}

}  // namespace
}  // namespace qlmr
