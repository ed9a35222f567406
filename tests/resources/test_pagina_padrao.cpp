// The carried default page as kept in the source tree: its byte form and its fixed content.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"

namespace {

// Read once; every test works on these bytes.
const std::string pagina = qlmr::teste::ler(QLMR_PASTA_RECURSOS "/_blank.html");

// Splits on CRLF only: text after the last CRLF is dropped, and a lone CR or LF stays inside a
// line, where the line test catches it.
std::vector<std::string> linhas_crlf(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0, fim;
    while ((fim = bytes.find("\r\n", inicio)) != std::string::npos) {
        linhas.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

// What a browser shows of the text: tags dropped, the page's entities decoded, blanks collapsed.
std::string texto_visivel(std::string html) {
    // Each tag becomes a blank so the words on either side of it don't join.
    html = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::pair<const char*, const char*> entidades[] = {
        {"&ccedil;", "ç"}, {"&atilde;", "ã"}, {"&aacute;", "á"}, {"&eacute;", "é"},
        {"&oacute;", "ó"}, {"&agrave;", "à"}, {"&otilde;", "õ"}, {"&nbsp;", " "}};
    for (const auto& [entidade, letra] : entidades)
        html = std::regex_replace(html, std::regex(entidade), letra);
    html = std::regex_replace(html, std::regex("\\s+"), " ");
    // Drops the blank left before '.' or ',' when a tag closed just before them: "<b>fim</b>."
    // becomes " fim ." and then " fim.".
    return std::regex_replace(html, std::regex(" ([.,])"), "$1");
}

long ocorrencias(const std::string& texto, const char* padrao) {
    const std::regex expressao(padrao);
    // Counts non-overlapping matches by walking sregex_iterator to its end.
    return std::distance(std::sregex_iterator(texto.begin(), texto.end(), expressao), {});
}

TEST(PaginaPadrao, SetentaENoveLinhasTodasEmCrLf) {
    ASSERT_FALSE(pagina.empty());
    // The page must end in CRLF, so linhas_crlf drops nothing from it.
    EXPECT_EQ(pagina.substr(pagina.size() - 2), "\r\n");
    const auto linhas = linhas_crlf(pagina);
    ASSERT_EQ(linhas.size(), 79u);
    for (const std::string& linha : linhas) {
        // No stray CR or LF may remain inside a line.
        EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << linha;
    }
}

TEST(PaginaPadrao, SoAsciiComEntidadesDaLista) {
    // ASCII only: accented letters must be written as entities, and only the entity names listed
    // are allowed.
    for (unsigned char c : pagina) ASSERT_LT(c, 0x80);
    std::smatch achado;
    std::string resto = pagina;
    const std::regex entidade("&([a-z]+);");
    const std::regex permitidas("ccedil|atilde|aacute|eacute|oacute|agrave|otilde|nbsp");
    while (std::regex_search(resto, achado, entidade)) {
        EXPECT_TRUE(std::regex_match(achado[1].str(), permitidas)) << achado[0];
        resto = achado.suffix();
    }
}

TEST(PaginaPadrao, LinhasFixasNoLugar) {
    const auto linhas = linhas_crlf(pagina);
    ASSERT_EQ(linhas.size(), 79u);
    const std::pair<int, const char*> fixas[] = {
        {1, "<html>"},
        {2, "<head>"},
        {3, "<title>QLMR </title>"},
        {4, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"},
        {5, "<style type=\"text/css\">"},
        {6, "<!--"},
        {10, "-->"},
        {11, "</style>"},
        {12, "</head>"},
        {13, ""},
        {14, "<body bgcolor=\"#FFFFFF\" text=\"#000000\">"},
        {78, "</body>"},
        {79, "</html>"},
    };
    // Line numbers are 1-based.
    for (const auto& [numero, texto] : fixas) EXPECT_EQ(linhas[numero - 1], texto) << numero;
    int com_branco_final = 0;
    for (const std::string& linha : linhas)
        com_branco_final += !linha.empty() && linha.back() == ' ';
    // Trailing blanks are part of the kept bytes; at least three lines have one, so a tool that
    // strips them fails here.
    EXPECT_GE(com_branco_final, 3);
}

TEST(PaginaPadrao, RegrasDasTresClasses) {
    const char* regras[] = {
        ".estilo_principal { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; "
        "color: #666666}",
        ".negrito { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; "
        "font-style: normal; font-weight: bold; color: #000000}",
        ".titulos { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 20px; "
        "font-weight: bold; color: #666666}",
    };
    const auto linhas = linhas_crlf(pagina);
    ASSERT_EQ(linhas.size(), 79u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(linhas[6 + i], regras[i]);
}

TEST(PaginaPadrao, TabelaDaFiguraNasLinhas15a21) {
    const auto linhas = linhas_crlf(pagina);
    ASSERT_EQ(linhas.size(), 79u);
    std::string tabela;
    for (int i = 15; i <= 21; ++i) tabela += linhas[i - 1] + "\n";
    EXPECT_TRUE(std::regex_search(tabela, std::regex("^<table[^>]*width=\"100%\"")));
    for (const char* parte :
         {"border=\"0\"", "height=\"320\"", "class=\"corpo\"", "<td height=\"323\">",
          "<div align=\"center\">", "<img src=\"screen.gif\" width=\"389\" height=\"366\">"})
        EXPECT_NE(tabela.find(parte), std::string::npos) << parte;
    EXPECT_EQ(linhas[20], "</table>");
}

TEST(PaginaPadrao, TabelaDeTextoComDezLinhas) {
    const auto linhas = linhas_crlf(pagina);
    ASSERT_EQ(linhas.size(), 79u);
    std::string tabela;
    for (int i = 22; i <= 77; ++i) tabela += linhas[i - 1] + "\n";
    EXPECT_EQ(linhas[21],
              "<table width=\"100%\" border=\"0\" class=\"estilo_principal\" height=\"87\">");
    EXPECT_EQ(linhas[76], "</table>");
    // "<tr[ >]" matches row opening tags but not other tags whose names start with tr.
    EXPECT_EQ(ocorrencias(tabela, "<tr[ >]"), 10);
    EXPECT_EQ(ocorrencias(tabela, "<td class=\"titulos\" bgcolor=\"#F5F5F5\">"), 2);
    EXPECT_NE(tabela.find("<td height=\"17\">"), std::string::npos);

    // Phrases are checked in the visible text, entities decoded and blanks collapsed, since the
    // HTML splits them across tags and lines.
    const std::string texto = texto_visivel(tabela);
    for (const char* frase : {
             "Introdução",
             "Sejam Bem Vindos ao Quilmaro Profissional.",
             "Software que tem como principal objetivo a criação de barras de rolagens coloridas "
             "para as suas páginas da Web, podendo ser em ambos os formatos (*.htm *.html). Possui "
             "uma interface amigável e de fácil utilização",
             "Utilização",
             "Poderá utilizar este arquivo para criação de seus estilos, ou escolhendo seu "
             "próprio arquivo na propriedade Arquivo HTML. Este arquivo sempre é restaurado "
             "quando é fechado ou quando o programa é finalizado, retornando às suas condições "
             "de origem.",
         })
        EXPECT_NE(texto.find(frase), std::string::npos) << frase;
    // Bold spans are checked in the raw HTML, so these strings keep their entities.
    for (const char* negrito :
         {"Quilmaro Profissional.", "Arquivo HTML", "Este arquivo sempre &eacute; restaurado",
          "o programa &eacute; finalizado"})
        EXPECT_NE(tabela.find(std::string("<span class=\"negrito\">") + negrito + "</span>"),
                  std::string::npos)
            << negrito;
}

}  // namespace
