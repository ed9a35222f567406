// Where the carried files live: beside a program run from its build folder, in the per-user data
// folder for an installed one or one whose folder can't be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "comum/pasta_temporaria.h"
#include "platform/armazem_config.h"
#include "platform/pasta_arquivos.h"

namespace qlmr {
namespace {

using teste::TPastaTemporaria;
namespace fs = std::filesystem;

TEST(PastaArquivos, ProgramaNaPastaDeBuildGuardaAoLado) {
    TPastaTemporaria pasta;
    EXPECT_EQ(pasta_arquivos_programa(pasta.caminho().string()), pasta.caminho().string() + "/");
}

TEST(PastaArquivos, ProgramaInstaladoGuardaNaPastaDoUsuarioMesmoComPastaGravavel) {
    TPastaTemporaria raiz;
    fs::create_directories(raiz.caminho() / "bin");
    fs::create_directories(raiz.caminho() / "share/quilmaro");
    EXPECT_EQ(pasta_arquivos_programa(raiz / "bin"), pasta_dados_usuario());
}

TEST(PastaArquivos, PastaSemEscritaGuardaNaPastaDoUsuario) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    TPastaTemporaria pasta;
    fs::permissions(pasta.caminho(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(pasta_arquivos_programa(pasta.caminho().string()), pasta_dados_usuario());
}

}  // namespace
}  // namespace qlmr
