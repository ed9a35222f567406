// What a failed insertion or removal says, and what it leaves on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "engine/bloco_estilo.h"
#include "engine/linhas_pagina.h"
#include "pagina_teste.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;

const std::string marcador = "<! Gerado por Quilmaro Profissional";

// The exception's message comes back, or "(no error)", so every outcome compares as a string.
std::string texto_do_erro(const std::function<void()>& operacao) {
    try {
        operacao();
    } catch (const std::exception& erro) {
        return erro.what();
    }
    return "(no error)";
}

class bloco_falhas : public ::testing::Test {
  protected:
    // A test that installs a throwing observer must not leave it in place for the next test.
    void TearDown() override { observar_gravacoes(nullptr); }

    std::string gerar() {
        return texto_do_erro([&] { gerar_estilos(pagina, cores_de("#99999")); });
    }
    std::string restaurar() {
        return texto_do_erro([&] { restaurar_pagina(pagina); });
    }

    TPastaTemporaria pasta;
    std::string pagina = pasta / "pagina.html";
};

TEST_F(bloco_falhas, pagina_inexistente_nao_e_criada) {
    const std::string esperado = "Cannot open file \"" + pagina + "\". No such file or directory";
    // Both operations report the failed open with the system's message, and neither one creates
    // the file.
    EXPECT_EQ(gerar(), esperado);
    EXPECT_EQ(restaurar(), esperado);
    EXPECT_FALSE(std::filesystem::exists(pagina));
}

TEST_F(bloco_falhas, caminho_relativo_aparece_completo) {
    const auto antes = std::filesystem::current_path();
    // The working directory is restored before checking the message, because the folder is removed
    // at the end of the test. The relative name shows up in the message as an absolute path.
    std::filesystem::current_path(pasta.caminho());
    const std::string texto = texto_do_erro([] { gerar_estilos("falta.html", cores_de("#1")); });
    std::filesystem::current_path(antes);
    EXPECT_EQ(texto,
              "Cannot open file \"" + (pasta / "falta.html") + "\". No such file or directory");
}

// Holds for root too: no write bit at all is the read-only attribute.
TEST_F(bloco_falhas, pagina_somente_leitura_fica_como_estava) {
    auto linhas = corpo(20);
    gravar(pagina, com_crlf(linhas));
    gerar_estilos(pagina, cores_de("#88888"));
    const std::string bytes = ler(pagina);
    ::chmod(pagina.c_str(), 0444);
    const std::string esperado = "Cannot create file \"" + pagina + "\". Permission denied";
    // With no write bit, both operations fail at creating the file and the page keeps its bytes.
    EXPECT_EQ(gerar(), esperado);
    EXPECT_EQ(restaurar(), esperado);
    EXPECT_EQ(ler(pagina), bytes);
}

// With the marker present but no usable start line, the message carries the index found: -1 when
// there is none, and 7 when the start line has only 12 lines after it. With two start lines the
// later one at 7 is used, even though the one at 2 has room.
TEST_F(bloco_falhas, bloco_sem_linha_de_inicio_ou_curto_demais) {
    struct TCaso {
        const char* nome;
        std::vector<std::string> linhas;
        const char* texto;
    };
    auto curto = corpo(20);
    curto[0] = marcador;
    curto[7] = "<! InicioCodigo";  // 12 lines follow it
    auto sem_inicio = corpo(20);
    sem_inicio[0] = marcador;
    auto inicio_cedo_e_tarde = curto;
    inicio_cedo_e_tarde[2] = "<! InicioCodigo";  // the later one counts, even though short
    const TCaso casos[] = {
        {"sem linha de inicio", sem_inicio, "List index out of bounds (-1)"},
        {"inicio com 12 linhas depois", curto, "List index out of bounds (7)"},
        {"o ultimo inicio decide", inicio_cedo_e_tarde, "List index out of bounds (7)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string bytes = com_crlf(caso.linhas).substr(0, com_crlf(caso.linhas).size() - 1);
        gravar(pagina, bytes);  // ends in a lone CR: any rewrite would show
        EXPECT_EQ(gerar(), caso.texto);
        EXPECT_EQ(restaurar(), caso.texto);
        EXPECT_EQ(ler(pagina), bytes);
    }
}

TEST_F(bloco_falhas, troca_de_cores_que_falha_deixa_a_pagina_como_estava) {
    gravar(pagina, com_crlf(corpo(16)));
    gerar_estilos(pagina, cores_de("#77777"));
    const std::string colorida = ler(pagina);
    // A write that throws ENOSPC is reported as a failed create with the system's text. The page
    // keeps its earlier colours and the display is not called.
    observar_gravacoes([&](const std::string&, std::string_view) {
        throw std::system_error(ENOSPC, std::system_category());
    });
    TExibicaoGravada exibicao;
    const std::string texto =
        texto_do_erro([&] { gerar_estilos(pagina, cores_de("#66666"), &exibicao); });
    EXPECT_EQ(texto, "Cannot create file \"" + pagina + "\". No space left on device");
    EXPECT_EQ(ler(pagina), colorida);
    EXPECT_TRUE(exibicao.chamadas.empty());
}

// A page holding any NUL byte is refused and left as it was. The UTF-16 page has no marker, so
// restoring has nothing to do and reports no error. The page with a marker, a block and a NUL
// inside a line is refused by both operations. pagina_gerada gives false for both.
TEST_F(bloco_falhas, pagina_com_nul_e_recusada_intacta) {
    const std::string recusa = "Cannot open file \"" + pagina +
                               "\". The page holds NUL bytes (UTF-16 or binary text) and was "
                               "left untouched.";
    auto gerada = corpo(20);
    gerada[0] = marcador;
    gerada[6] = "<! InicioCodigo";
    gerada[10] = std::string("a\0b", 3);
    const std::string utf16 = std::string("\xFF\xFE<\0h\0t\0m\0l\0>\0\r\0\n\0", 18);
    struct TCaso {
        const char* nome;
        std::string bytes;
        std::string ao_gerar, ao_restaurar;
    };
    const TCaso casos[] = {
        {"UTF-16", utf16, recusa, "(no error)"},
        {"binaria com marcador e bloco", com_crlf(gerada), recusa, recusa},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravar(pagina, caso.bytes);
        EXPECT_EQ(gerar(), caso.ao_gerar);
        EXPECT_EQ(restaurar(), caso.ao_restaurar);
        EXPECT_EQ(ler(pagina), caso.bytes);
        EXPECT_FALSE(pagina_gerada(pagina));
    }
}

// A code holding a line break would split the block, and removing it later would cut the page.
TEST_F(bloco_falhas, codigo_com_quebra_ou_nul_e_recusado) {
    // A code holding CR LF, LF or NUL in slot index 4 is refused before anything is written. The
    // message names it c_05, its 1-based number.
    const std::string bytes = com_crlf(corpo(3));
    for (const std::string& codigo :
         {std::string("#FF\r\n00"), std::string("#00\n"), std::string("#0\0", 3)}) {
        gravar(pagina, bytes);
        TCoresBarra cores = cores_de("#12345");
        cores[4] = codigo;
        EXPECT_EQ(
            texto_do_erro([&] { gerar_estilos(pagina, cores); }),
            "The code of c_05 holds a line break or a NUL byte; the page was left untouched.");
        EXPECT_EQ(ler(pagina), bytes);
    }
}

}  // namespace
}  // namespace qlmr
