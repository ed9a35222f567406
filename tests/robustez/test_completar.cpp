// The shell completion kept beside qlmr offers exactly the commands and options that
// `qlmr --help` and `qlmr COMMAND --help` list: bash by running its function as bash would,
// zsh by reading each command's option specs (zsh itself checks only the syntax).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "comum/executar_programa.h"
#include "comum/pasta_temporaria.h"
#include "robustez/ajuda_qlmr.h"

namespace qlmr::teste {
namespace {

using TNomes = std::set<std::string>;

const std::string bash_completion = "/usr/share/bash-completion/bash_completion";
const std::string completar_bash = std::string(QLMR_COMPLETAR) + "/qlmr";
const std::string completar_zsh = std::string(QLMR_COMPLETAR) + "/_qlmr";

// The lines of one section of the help ("Options:", "Subcommands:"), up to the blank line.
std::vector<std::string> secao(const std::string& texto, const std::string& titulo) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    std::string linha;
    bool dentro = false;
    while (std::getline(entrada, linha)) {
        if (dentro && linha.empty()) break;
        if (dentro) linhas.push_back(linha);
        if (linha == titulo) dentro = true;
    }
    return linhas;
}

// "  -e,--style ESTILO.qlr:FILE  Take..." gives -e and --style.
TNomes opcoes_da_ajuda(const std::string& comando) {
    TNomes nomes;
    const std::regex opcao(R"(^  (-[^ ]+))");
    for (const std::string& linha : secao(ajuda_qlmr(comando), "Options:")) {
        std::smatch achado;
        if (!std::regex_search(linha, achado, opcao)) continue;
        std::istringstream partes(achado[1].str());
        for (std::string nome; std::getline(partes, nome, ',');) nomes.insert(nome);
    }
    return nomes;
}

TNomes comandos_da_ajuda() {
    TNomes nomes;
    const std::regex comando(R"(^  ([a-z]+) )");
    for (const std::string& linha : secao(ajuda_qlmr(""), "Subcommands:")) {
        std::smatch achado;
        if (std::regex_search(linha, achado, comando)) nomes.insert(achado[1]);
    }
    return nomes;
}

TNomes palavras(const std::string& texto) {
    TNomes nomes;
    std::istringstream entrada(texto);
    for (std::string palavra; entrada >> palavra;) nomes.insert(palavra);
    return nomes;
}

// What bash offers after the command line `linha` (the cursor at its end).
TNomes oferta_bash(const std::string& linha) {
    const std::string roteiro =
        "source \"$1\"; source \"$2\"; read -ra COMP_WORDS <<< \"$3\";"
        "[[ $3 == *' ' ]] && COMP_WORDS+=('');"
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$3; COMP_POINT=${#3};"
        "_qlmr; printf '%s\\n' \"${COMPREPLY[@]}\"";
    const TResultado resultado = executar_programa(
        {"/bin/bash", "-c", roteiro, "bash", bash_completion, completar_bash, linha});
    EXPECT_EQ(resultado.codigo, 0) << linha;
    return palavras(resultado.saida);
}

TEST(completar, bash_oferece_os_comandos_e_as_opcoes_da_ajuda) {
    ASSERT_TRUE(std::filesystem::exists(bash_completion)) << "the bash-completion package";
    const TNomes comandos = comandos_da_ajuda();
    ASSERT_FALSE(comandos.empty());
    EXPECT_EQ(oferta_bash("qlmr "), comandos);
    EXPECT_EQ(oferta_bash("qlmr -"), opcoes_da_ajuda(""));
    for (const std::string& comando : comandos)
        EXPECT_EQ(oferta_bash("qlmr " + comando + " -"), opcoes_da_ajuda(comando)) << comando;
}

// The option names in the branch "(comando)" of the zsh function, up to its ";;".
TNomes opcoes_zsh(const std::string& texto, const std::string& comando) {
    const std::size_t inicio = texto.find("(" + comando + ")\n");
    if (inicio == std::string::npos) return {};
    const std::string corpo = texto.substr(inicio, texto.find(";;", inicio) - inicio);
    TNomes nomes;
    const std::regex opcao(R"((^|[^A-Za-z0-9_-])(--?[A-Za-z][A-Za-z0-9-]*))");
    for (std::sregex_iterator i(corpo.begin(), corpo.end(), opcao), fim; i != fim; ++i)
        nomes.insert((*i)[2]);
    return nomes;
}

TNomes comandos_zsh(const std::string& texto) {
    std::smatch lista;
    if (!std::regex_search(texto, lista, std::regex(R"(comandos=\(([^)]*)\))"))) return {};
    const std::string corpo = lista[1];
    TNomes nomes;
    const std::regex item("\"([a-z]+):");
    for (std::sregex_iterator i(corpo.begin(), corpo.end(), item), fim; i != fim; ++i)
        nomes.insert((*i)[1]);
    return nomes;
}

TEST(completar, zsh_nomeia_os_comandos_e_as_opcoes_da_ajuda) {
    const std::string texto = ler(completar_zsh);
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(executar_programa({"/usr/bin/zsh", "-n", completar_zsh}).codigo, 0) << "zsh syntax";
    EXPECT_EQ(texto.rfind("#compdef qlmr\n", 0), 0u);
    const TNomes comandos = comandos_da_ajuda();
    ASSERT_FALSE(comandos.empty());
    EXPECT_EQ(comandos_zsh(texto), comandos);
    EXPECT_EQ(opcoes_zsh(texto, "qlmr"), opcoes_da_ajuda(""));
    for (const std::string& comando : comandos)
        EXPECT_EQ(opcoes_zsh(texto, comando), opcoes_da_ajuda(comando)) << comando;
}

}  // namespace
}  // namespace qlmr::teste
