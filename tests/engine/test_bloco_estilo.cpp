// Inserting, replacing and removing the style block, as a page on disk shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/bloco_estilo.h"
#include "engine/linhas_pagina.h"
#include "pagina_teste.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;

// This is the first line that makes a page count as generated. The marker test further down shows
// it is compared ignoring ASCII case only.
const std::string marcador = "<! Gerado por Quilmaro Profissional";

class bloco_estilo : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every write the engine makes is appended here, so a test can count rewrites and compare
        // their bytes. TearDown removes the observer, so the callback capturing this cannot
        // outlive the fixture.
        observar_gravacoes(
            [this](const std::string&, std::string_view bytes) { gravacoes.emplace_back(bytes); });
    }
    void TearDown() override { observar_gravacoes(nullptr); }

    // The page as it stands after inserting `cores` into `linhas`.
    std::vector<std::string> gerada(const std::vector<std::string>& linhas,
                                    const TCoresBarra& cores) {
        gravar(pagina, com_crlf(linhas));
        gerar_estilos(pagina, cores);
        // The insertion that builds the starting page is forgotten, so later counts cover only the
        // step under test.
        gravacoes.clear();
        return linhas_do_arquivo(pagina);
    }

    TPastaTemporaria pasta;
    std::string pagina = pasta / "pagina.html";
    std::vector<std::string> gravacoes;
};

// An empty page becomes 15 lines: the marker, the start line and a 13-line block. The seven slots
// fill face, highlight, 3dlight, darkshadow, shadow, arrow and track in that order. Codes are
// written as given: the empty slot yields "scrollbar-arrow-color:;" and the short "#12" passes
// through.
TEST_F(bloco_estilo, pagina_vazia_vira_exatamente_quinze_linhas) {
    gravar(pagina, "");
    TCoresBarra cores{"#000001", "#000002", "#000003", "#000004", "#000005", "", "#12"};
    gerar_estilos(pagina, cores);
    EXPECT_EQ(
        ler(pagina),
        com_crlf({marcador, "<! InicioCodigo", "</body>", "<STYLE type=\"text/css\">", "BODY {",
                  "scrollbar-face-color:#000001;", "scrollbar-highlight-color:#000002;",
                  "scrollbar-3dlight-color:#000003;", "scrollbar-darkshadow-color:#000004;",
                  "scrollbar-shadow-color:#000005;", "scrollbar-arrow-color:;",
                  "scrollbar-track-color:#12;", "}", "</STYLE>", "</html>"}));
    EXPECT_EQ(gravacoes.size(), 1u);
}

TEST_F(bloco_estilo, quebras_lf_sem_quebra_final_saem_em_cr_lf) {
    // Lone LF, CR LF and lone CR each end a line, and a missing final break still closes the last
    // line. The four lines come out with CR LF, giving 4 + 15 = 19 lines, and the file ends in CR
    // LF.
    gravar(pagina, "<html>\n<body>\r\nola\rfim");
    gerar_estilos(pagina, cores_de("#A0000"));
    const std::string texto = ler(pagina);
    EXPECT_TRUE(
        texto.starts_with(marcador + "\r\n<html>\r\n<body>\r\nola\r\nfim\r\n<! InicioCodigo\r\n"));
    EXPECT_EQ(linhas_do_arquivo(pagina).size(), 4u + 15u);
    EXPECT_EQ(texto.find("\r\n", texto.size() - 2), texto.size() - 2);
}

TEST_F(bloco_estilo, substituir_mantem_linhas_e_grava_uma_vez) {
    const auto original = corpo(20);
    const auto antes = gerada(original, cores_de("#AAAAA"));
    TExibicaoGravada exibicao;
    // The marker is already present, so the old block is swapped rather than a second one added,
    // and the line count stays the same.
    gerar_estilos(pagina, cores_de("#BBBBB"), &exibicao);

    const auto depois = linhas_do_arquivo(pagina);
    EXPECT_EQ(depois.size(), antes.size());
    EXPECT_EQ(ler(pagina).find("#AAAAA"), std::string::npos);
    // The marker is index 0, the body takes 1 to 20, and then come the start line, </body>, the
    // STYLE tag and "BODY {". That puts the face colour at index 25.
    EXPECT_EQ(depois[1 + 20 + 4], "scrollbar-face-color:#BBBBB1;");
    ASSERT_EQ(gravacoes.size(), 1u);
    EXPECT_EQ(gravacoes[0], ler(pagina));
    // The display is told to navigate first and then reload the editor, and the editor already
    // reads the new bytes.
    EXPECT_EQ(exibicao.chamadas,
              (std::vector<std::string>{"navegar " + pagina, "editor " + pagina}));
    EXPECT_EQ(exibicao.texto_editor, ler(pagina));
}

// The match ignores ASCII letter case but nothing else. A leading space, a trailing space, a
// doubled space or a non-ASCII byte in place of the last letter all fail. An unrecognised page
// gains a fresh marker and block, 15 more lines, and keeps the old #CCCCC block. A recognised page
// has that block replaced.
TEST_F(bloco_estilo, marcador_reconhecido_em_qualquer_caixa_ascii) {
    struct TCaso {
        std::string primeira;
        bool reconhecida;
    };
    const TCaso casos[] = {
        {marcador, true},
        {"<! gerado por quilmaro profissional", true},
        {"<! GERADO POR QUILMARO PROFISSIONAL", true},
        {"<! gErAdO pOr QuIlMaRo PrOfIsSiOnAl", true},
        {" <! Gerado por Quilmaro Profissional", false},
        {marcador + " ", false},
        {"<!  Gerado por Quilmaro Profissional", false},
        {"<! Gerado por Quilmaro Profissiona\xCC", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.primeira);
        auto linhas = gerada(corpo(15), cores_de("#CCCCC"));
        linhas[0] = caso.primeira;
        gravar(pagina, com_crlf(linhas));
        EXPECT_EQ(pagina_gerada(pagina), caso.reconhecida);
        gerar_estilos(pagina, cores_de("#DDDDD"));
        EXPECT_EQ(linhas_do_arquivo(pagina).size(), linhas.size() + (caso.reconhecida ? 0 : 15));
        EXPECT_EQ(ler(pagina).find("#CCCCC") == std::string::npos, caso.reconhecida);
    }
}

// The block is the start line plus the 13 lines after it, so size() - 14 is the start line. Any
// change of case or spacing there makes both operations throw erro_indice, and the bytes stay as
// they were.
TEST_F(bloco_estilo, linha_de_inicio_so_reconhecida_exata) {
    for (const std::string inicio :
         {"<! iniciocodigo", "<! INICIOCODIGO", "<! InicioCodigo ", " <! InicioCodigo"}) {
        SCOPED_TRACE(inicio);
        auto linhas = gerada(corpo(3), cores_de("#EEEEE"));
        linhas[linhas.size() - 14] = inicio;
        const std::string bytes = com_crlf(linhas);
        gravar(pagina, bytes);
        EXPECT_THROW(gerar_estilos(pagina, cores_de("#FFFFF")), erro_indice);
        EXPECT_THROW(restaurar_pagina(pagina), erro_indice);
        EXPECT_EQ(ler(pagina), bytes);
    }
}

// The block is the last start line followed by 13 lines. Removal drops the marker and only the
// last 14 lines, so the first pasted copy stays in the page.
TEST_F(bloco_estilo, de_dois_blocos_o_ultimo_e_o_bloco) {
    auto linhas = gerada(corpo(2), cores_de("#11111"));
    const std::vector<std::string> primeiro(linhas.end() - 14, linhas.end());
    gravar(pagina, com_crlf(linhas) + com_crlf(primeiro));  // pasted twice
    restaurar_pagina(pagina);
    auto esperado = linhas;
    esperado.erase(esperado.begin());
    EXPECT_EQ(linhas_do_arquivo(pagina), esperado);
}

// Restoring gives back exactly the lines from before generation. It takes one write and the same
// navigate-then-editor calls.
TEST_F(bloco_estilo, restaurar_devolve_as_linhas_originais) {
    const auto original = corpo(30);
    gerada(original, cores_de("#22222"));
    TExibicaoGravada exibicao;
    restaurar_pagina(pagina, &exibicao);
    EXPECT_EQ(ler(pagina), com_crlf(original));
    EXPECT_EQ(exibicao.chamadas,
              (std::vector<std::string>{"navegar " + pagina, "editor " + pagina}));
    EXPECT_EQ(gravacoes.size(), 1u);
}

// Without the marker nothing happens: the LF breaks are not converted, nothing is written and the
// display is not called.
TEST_F(bloco_estilo, restaurar_sem_marcador_nao_toca_em_nada) {
    const std::string bytes = "<html>\n<body>\nsem bloco\n</body>\n</html>";
    gravar(pagina, bytes);
    TExibicaoGravada exibicao;
    restaurar_pagina(pagina, &exibicao);
    EXPECT_EQ(ler(pagina), bytes);
    EXPECT_TRUE(exibicao.chamadas.empty());
    EXPECT_TRUE(gravacoes.empty());
}

// With 13 lines or fewer there is no room for a marker and a 14-line block. The page counts as
// marked but holding no block, so there is no error as with longer pages. Restoring leaves it
// alone, and inserting puts a new marker above the old one.
TEST_F(bloco_estilo, treze_linhas_ou_menos_com_marcador_nao_tem_bloco) {
    for (int total : {1, 13}) {
        SCOPED_TRACE(total);
        auto linhas = corpo(total);
        linhas[0] = marcador;
        const std::string bytes = com_crlf(linhas);
        gravar(pagina, bytes);
        EXPECT_TRUE(pagina_gerada(pagina));
        restaurar_pagina(pagina);
        EXPECT_EQ(ler(pagina), bytes);
        gerar_estilos(pagina, cores_de("#33333"));
        auto depois = linhas_do_arquivo(pagina);
        ASSERT_EQ(depois.size(), linhas.size() + 15);
        EXPECT_EQ(depois[0], marcador);
        EXPECT_EQ(depois[1], marcador);
    }
}

// Writing through a symbolic link updates the file it points to and leaves the link in place.
TEST_F(bloco_estilo, ligacao_simbolica_continua_ligacao) {
    gravar(pasta / "real.html", com_crlf(corpo(3)));
    std::filesystem::create_symlink("real.html", pagina);
    gerar_estilos(pagina, cores_de("#44444"));
    EXPECT_TRUE(std::filesystem::is_symlink(pagina));
    EXPECT_TRUE(pagina_gerada(pasta / "real.html"));
    restaurar_pagina(pagina);
    EXPECT_EQ(ler(pasta / "real.html"), com_crlf(corpo(3)));
}

// Past 32 MiB every buffer comes from large-page mappings instead of the C library.
TEST_F(bloco_estilo, pagina_grande_vai_e_volta_inteira) {
    // This builds a page just over 33 MiB of about 100-byte lines. Every third line, where i % 3
    // is 0, ends in CR LF and the rest in LF.
    const std::string texto(100, 't');
    std::string original;
    for (int i = 0; original.size() < (std::size_t(33) << 20); ++i)
        original += texto + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    gravar(pagina, original);
    gerar_estilos(pagina, cores_de("#55555"));
    gerar_estilos(pagina, cores_de("#66666"));
    const std::string gerada = ler(pagina);
    EXPECT_EQ(gerada.find("#55555"), std::string::npos);
    // The second insertion replaced the first block. The new face colour lies within the last 400
    // bytes, so the block sits at the end of the page.
    EXPECT_NE(gerada.find("scrollbar-face-color:#666661;\r\n", gerada.size() - 400),
              std::string::npos);
    restaurar_pagina(pagina);
    std::string esperado;
    for (auto linha : dividir_linhas(original)) esperado.append(linha).append("\r\n");
    // EXPECT_TRUE on == keeps a failure from printing two 33 MiB strings. The expected text is the
    // original lines with every break made CR LF.
    EXPECT_TRUE(ler(pagina) == esperado);
}

// Only the first line counts, ended by CR LF, LF, a lone CR or the end of the file. Text after the
// marker, an empty file or the marker on the second line gives false. A 100000-byte first line
// gives false, and so does a NUL byte later in the file.
TEST(pagina_gerada, olha_so_a_primeira_linha) {
    TPastaTemporaria pasta;
    const std::string pagina = pasta / "p.html";
    struct TCaso {
        const char* nome;
        std::string bytes;
        bool gerada;
    };
    const TCaso casos[] = {
        {"marcador e CR LF", marcador + "\r\nx", true},
        {"marcador e LF", marcador + "\n", true},
        {"marcador e CR", marcador + "\rx", true},
        {"so o marcador", marcador, true},
        {"marcador seguido de texto", marcador + "x\r\n", false},
        {"vazio", "", false},
        {"marcador na segunda linha", "\r\n" + marcador, false},
        {"primeira linha enorme", std::string(100000, 'a') + "\r\n" + marcador, false},
        {"NUL no inicio", marcador + "\r\n" + std::string(1, '\0'), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravar(pagina, caso.bytes);
        EXPECT_EQ(pagina_gerada(pagina), caso.gerada);
    }
}

// An empty path, a missing file and a folder all give false rather than throwing.
TEST(pagina_gerada, responde_nao_em_vez_de_falhar) {
    TPastaTemporaria pasta;
    EXPECT_FALSE(pagina_gerada(""));
    EXPECT_FALSE(pagina_gerada(pasta / "nao-existe.html"));
    EXPECT_FALSE(pagina_gerada(pasta.caminho().string()));
}

}  // namespace
}  // namespace qlmr
