// The example styles reach a new user's Estilos folder once, and never over a file of theirs.
#include <gtest/gtest.h>

#include <filesystem>

#include "comum/pasta_temporaria.h"
#include "estilos/estilos_exemplo.h"
#include "estilos/opcoes_editor.h"

namespace qlmr {
namespace {

using namespace teste;
namespace fs = std::filesystem;

TEST(EstilosExemplo, CopiadosNaPrimeiraVezSemSobrescreverNada) {
    TPastaTemporaria config, origem, destino;
    gravar(origem / "cinza.qlr", "exemplo cinza");
    gravar(origem / "noite.qlr", "exemplo noite");
    gravar(origem / "leia.txt", "não é estilo");
    gravar(destino / "noite.qlr", "do usuário");
    TArmazemConfig armazem;
    armazem.usar_arquivo_ini(config / "QLMR.ini");

    EXPECT_EQ(instalar_estilos_exemplo(armazem, origem.caminho().string(), destino / "Estilos"),
              std::vector<std::string>({"cinza.qlr", "noite.qlr"}));
    EXPECT_EQ(ler(destino / "Estilos/cinza.qlr"), "exemplo cinza");

    // An existing file stays; and once done, a style the user deleted does not come back.
    gravar(destino / "Estilos/noite.qlr", "mudado pelo usuário");
    fs::remove(destino / "Estilos/cinza.qlr");
    EXPECT_TRUE(
        instalar_estilos_exemplo(armazem, origem.caminho().string(), destino / "Estilos").empty());
    EXPECT_FALSE(fs::exists(destino / "Estilos/cinza.qlr"));
    EXPECT_EQ(ler(destino / "Estilos/noite.qlr"), "mudado pelo usuário");
}

TEST(EstilosExemplo, PastaAoLadoDoProgramaOuInstalada) {
    TPastaTemporaria raiz;
    EXPECT_EQ(pasta_estilos_exemplo(raiz / "bin"), "");
    fs::create_directories(raiz.caminho() / "bin");
    fs::create_directories(raiz.caminho() / "share/quilmaro/estilos");
    EXPECT_EQ(pasta_estilos_exemplo(raiz / "bin"), raiz / "bin/../share/quilmaro/estilos/");
    fs::create_directories(raiz.caminho() / "bin/estilos_exemplo");
    EXPECT_EQ(pasta_estilos_exemplo(raiz / "bin"), raiz / "bin/estilos_exemplo/");
}

}  // namespace
}  // namespace qlmr
