// Writing the carried files into a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "resources/compressor.h"

namespace {

namespace fs = std::filesystem;
using qlmr::teste::gravar;
using qlmr::teste::ler;
using qlmr::teste::TPastaTemporaria;

// The bytes of a carried file as kept in the source folder.
std::string fonte(const std::string& nome) {
    return ler(std::string(QLMR_PASTA_RECURSOS "/") + nome);
}

// Both carried files must exist in `pasta` as regular files holding their source bytes.
void esperar_iguais_a_fonte(const std::string& pasta) {
    for (const char* nome : {"_blank.html", "screen.gif"}) {
        ASSERT_TRUE(fs::is_regular_file(pasta + "/" + nome)) << nome;
        EXPECT_EQ(ler(pasta + "/" + nome), fonte(nome)) << nome;
    }
}

TEST(ExtrairArquivos, CriaPastaQueFaltaEGravaOsDoisIguaisAFonte) {
    TPastaTemporaria tmp;
    // Run once without and once with a trailing slash; the missing nova0/b/c or nova1/b/c chain
    // must be created either way.
    const char* sufixos[] = {"", "/"};
    for (int i = 0; i < 2; ++i) {
        const std::string pasta = tmp / ("nova" + std::to_string(i) + "/b/c");
        EXPECT_TRUE(qlmr::extrair_arquivos(pasta + sufixos[i])) << sufixos[i];
        esperar_iguais_a_fonte(pasta);
    }
}

TEST(ExtrairArquivos, SubstituiPaginaEFiguraAlteradas) {
    TPastaTemporaria tmp;
    // An existing page with extra lines and an oversized picture must both be overwritten with the
    // source bytes.
    gravar(tmp / "_blank.html", "<! Gerado por Quilmaro Profissional\r\n" + fonte("_blank.html") +
                                    "<! InicioCodigo\r\n");
    gravar(tmp / "screen.gif", std::string(100000, 'x'));
    EXPECT_TRUE(qlmr::extrair_arquivos(tmp.caminho().string()));
    esperar_iguais_a_fonte(tmp.caminho().string());
}

TEST(ExtrairArquivos, FalhaNumArquivoNaoImpedeOOutro) {
    // A folder where a file should go can't be replaced by anyone, root included.
    const char* nomes[] = {"_blank.html", "screen.gif"};
    // Each pass puts a non-empty folder where one file goes: extraction reports failure, still
    // writes the other file, and leaves the folder and its content alone.
    for (int bloqueado = 0; bloqueado < 2; ++bloqueado) {
        TPastaTemporaria tmp;
        fs::create_directory(tmp / nomes[bloqueado]);
        gravar(tmp / (std::string(nomes[bloqueado]) + "/dentro"), "fica");
        EXPECT_FALSE(qlmr::extrair_arquivos(tmp.caminho().string())) << nomes[bloqueado];
        const char* outro = nomes[1 - bloqueado];
        EXPECT_EQ(ler(tmp / outro), fonte(outro)) << outro;
        EXPECT_EQ(ler(tmp / (std::string(nomes[bloqueado]) + "/dentro")), "fica");
        // Nothing half-written is left beside them.
        std::vector<std::string> entradas;
        for (const auto& e : fs::directory_iterator(tmp.caminho()))
            entradas.push_back(e.path().filename().string());
        std::sort(entradas.begin(), entradas.end());
        // Only the two names remain, so no temporary file from the failed write is left.
        EXPECT_EQ(entradas, (std::vector<std::string>{"_blank.html", "screen.gif"}));
    }
}

TEST(ExtrairArquivos, PastaImpossivelNaoGravaNada) {
    TPastaTemporaria tmp;
    gravar(tmp / "arquivo", "sou um arquivo");
    // This path runs through a regular file and can't be created, so extraction must return false
    // and leave the file as it was.
    const std::string pasta = tmp / "arquivo/sub";
    // Nothing could be written, and the answer says so.
    EXPECT_FALSE(qlmr::extrair_arquivos(pasta));
    EXPECT_FALSE(fs::exists(pasta));
    EXPECT_EQ(ler(tmp / "arquivo"), "sou um arquivo");
}

}  // namespace
