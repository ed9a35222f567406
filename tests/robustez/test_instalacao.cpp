// What an installed copy holds: the programs, the manual that matches `qlmr --help`, the
// desktop entry, icon and MIME type that tie style files to the window program, and the files
// a distribution and the shells look for.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "comum/executar_programa.h"
#include "comum/pasta_temporaria.h"
#include "robustez/ajuda_qlmr.h"

namespace qlmr::teste {
namespace {

namespace fs = std::filesystem;

// The subcommands that must each appear in the top-level help and get their own ".B qlmr" heading
// in the manual.
const std::vector<std::string> comandos = {"inserir", "restaurar", "verificar", "estilo", "css"};

// Collects every long option whose dash is written as traco, doubled, and keeps the bare name:
// with "-" it finds --style and keeps "style"; with the regex \\- it finds roff's \-\-style and
// keeps "style" too, so help and manual compare alike.
std::set<std::string> opcoes_longas(const std::string& texto, const std::string& traco) {
    std::set<std::string> achadas;
    const std::regex opcao(traco + traco + "([a-z][a-z-]*)");
    for (std::sregex_iterator i(texto.begin(), texto.end(), opcao), fim; i != fim; ++i)
        achadas.insert((*i)[1]);
    return achadas;
}

TEST(manual, nomeia_cada_comando_e_opcao_da_ajuda_e_nada_alem) {
    const std::string manual = ler(QLMR_MANUAL);
    ASSERT_FALSE(manual.empty());
    std::set<std::string> da_ajuda;
    for (const std::string& comando : comandos) {
        EXPECT_NE(ajuda_qlmr("").find(comando), std::string::npos) << comando;
        EXPECT_NE(manual.find(".B qlmr " + comando), std::string::npos) << comando;
        // All commands' options go into one set, so an option shared by several commands counts
        // once.
        da_ajuda.merge(opcoes_longas(ajuda_qlmr(comando), "-"));
    }
    // Options of qlmr itself join the same set.
    da_ajuda.merge(opcoes_longas(ajuda_qlmr(""), "-"));
    // roff writes a hyphen of an option as "\-".
    std::set<std::string> do_manual;
    for (std::string nome : opcoes_longas(manual, R"(\\-)")) {
        nome = std::regex_replace(nome, std::regex(R"(\\-)"), "-");
        do_manual.insert(nome);
    }
    // Set equality checks both ways: every help option is in the manual, and the manual names no
    // option the help lacks.
    EXPECT_EQ(do_manual, da_ajuda);
}

// An install into a scratch prefix, as the package does into /usr.
class instalacao : public ::testing::Test {
  protected:
    // One install into a temporary prefix serves every test of the suite. Its exit code is stored
    // rather than asserted, so each test fails on its own through ASSERT_EQ(codigo_, 0) when the
    // install failed.
    static void SetUpTestSuite() {
        prefixo_ = new TPastaTemporaria;
        codigo_ = executar_programa({QLMR_CMAKE, "--install", QLMR_PASTA_BUILD, "--prefix",
                                     prefixo_->caminho().string()})
                      .codigo;
    }
    static void TearDownTestSuite() { delete prefixo_; }
    // Resolves a path under the install prefix, e.g. em("bin/qlmr") gives <prefix>/bin/qlmr.
    static fs::path em(const std::string& caminho) { return prefixo_->caminho() / caminho; }

    static inline TPastaTemporaria* prefixo_ = nullptr;
    static inline int codigo_ = -1;
};

TEST_F(instalacao, poe_o_programa_de_linha_e_seu_manual_no_lugar) {
    ASSERT_EQ(codigo_, 0);
    EXPECT_TRUE(fs::exists(em("share/man/man1/qlmr.1.gz")));
    // Runs the installed copy rather than the build's, so this also shows bin/qlmr starts from the
    // prefix.
    const TResultado versao = executar_programa({em("bin/qlmr").string(), "--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_NE(versao.saida.find("1.0"), std::string::npos) << versao.saida;
}

// Matches key=value only at the start of the text or of a line, so a "TryExec=" line does not
// answer for "Exec". Returns an empty string when the key is absent.
std::string valor_da_entrada(const std::string& texto, const std::string& chave) {
    std::smatch achado;
    if (!std::regex_search(texto, achado, std::regex("(^|\n)" + chave + "=([^\n]*)"))) return "";
    return achado[2];
}

TEST_F(instalacao, liga_arquivos_de_estilo_ao_programa_de_janela) {
    if (!QLMR_COM_JANELA) GTEST_SKIP() << "built without the window program";
    ASSERT_EQ(codigo_, 0);
    const std::string entrada = ler(em("share/applications/org.example.quilmaro.desktop").string());
    const std::string mime = ler(em("share/mime/packages/quilmaro.xml").string());
    ASSERT_FALSE(entrada.empty());
    ASSERT_FALSE(mime.empty());

    const std::string exec = valor_da_entrada(entrada, "Exec");
    EXPECT_EQ(exec, "quilmaro %f");
    // The program name is the Exec value up to its first space: "quilmaro %f" gives bin/quilmaro.
    EXPECT_TRUE(fs::exists(em("bin/" + exec.substr(0, exec.find(' ')))));
    const std::string icone = valor_da_entrada(entrada, "Icon");
    EXPECT_TRUE(fs::exists(em("share/icons/hicolor/scalable/apps/" + icone + ".svg"))) << icone;

    const std::string tipo = valor_da_entrada(entrada, "MimeType");
    ASSERT_FALSE(tipo.empty());
    // MimeType is a semicolon-ended list, and only its first type is checked: "a/b;" gives "a/b".
    const std::string sem_ponto_e_virgula = tipo.substr(0, tipo.find(';'));
    EXPECT_NE(mime.find("type=\"" + sem_ponto_e_virgula + "\""), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.qlr\"/>"), std::string::npos);
    std::string icone_tipo = sem_ponto_e_virgula;
    // The type's icon is named after the type with '/' turned into '-', so "a/b" looks for
    // a-b.svg.
    std::replace(icone_tipo.begin(), icone_tipo.end(), '/', '-');
    EXPECT_TRUE(fs::exists(em("share/icons/hicolor/scalable/mimetypes/" + icone_tipo + ".svg")));
    EXPECT_NE(valor_da_entrada(entrada, "Categories").find("WebDevelopment;"), std::string::npos);
}

TEST_F(instalacao, poe_documentos_e_completar_onde_a_distribuicao_os_procura) {
    ASSERT_EQ(codigo_, 0);
    std::vector<std::string> esperados = {
        "share/doc/quilmaro/copyright", "share/doc/quilmaro/changelog.gz",
        "share/bash-completion/completions/qlmr", "share/zsh/vendor-completions/_qlmr"};
    if (QLMR_COM_JANELA)
        esperados.insert(
            esperados.end(),
            {"share/man/man1/quilmaro.1.gz", "share/metainfo/org.example.quilmaro.metainfo.xml",
             "share/quilmaro/estilos/cinza_classico.qlr", "share/quilmaro/ajuda_qlmr.html",
             "share/quilmaro/ajuda_qlmr_en.html"});
    for (const std::string& caminho : esperados) EXPECT_TRUE(fs::exists(em(caminho))) << caminho;
}

TEST_F(instalacao, estilos_de_exemplo_abrem_com_sete_codigos) {
    if (!QLMR_COM_JANELA) GTEST_SKIP() << "built without the window program";
    ASSERT_EQ(codigo_, 0);
    int arquivos = 0;
    // Every entry of the folder is counted and run through the build's qlmr estilo.
    for (const auto& entrada : fs::directory_iterator(em("share/quilmaro/estilos"))) {
        ++arquivos;
        const TResultado codigos = executar_programa({QLMR_BINARIO, "estilo", entrada.path()});
        EXPECT_EQ(codigos.codigo, 0) << entrada.path();
        // regex_match needs the whole output to be exactly seven lines of c_01 to c_07, each with
        // six uppercase hex digits. It does not fix their order.
        const std::regex sete("(c_0[1-7]=#[0-9A-F]{6}\n){7}");
        EXPECT_TRUE(std::regex_match(codigos.saida, sete)) << entrada.path() << codigos.saida;
    }
    EXPECT_EQ(arquivos, 8);
}

// The menus draw an ampersand as an underlined access key; the help, in either language, names
// them as shown.
TEST(ajuda, nomeia_os_menus_sem_o_e_comercial_da_tecla_de_acesso) {
    for (const char* arquivo : {QLMR_AJUDA, QLMR_AJUDA_EN}) {
        const std::string pagina = ler(arquivo);
        ASSERT_FALSE(pagina.empty()) << arquivo;
        std::smatch achado;
        // Flags an ampersand, raw or as &amp;, right before a capital letter, as in &Arquivo. On
        // failure, achado shows the first match.
        EXPECT_FALSE(std::regex_search(pagina, achado, std::regex("&(amp;)?[A-Z]")))
            << arquivo << ": " << achado.str();
    }
}

}  // namespace
}  // namespace qlmr::teste
