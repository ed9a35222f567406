// The settings store on disk: INI file and per-user targets, encoding, failures.
#include "platform/armazem_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "engine/cores.h"
#include "platform/ajustes_programa.h"
#include "platform/codificacao.h"

namespace qlmr {
namespace {

using teste::gravar;
using teste::ler;

// Keeps the real home out of reach: both XDG folders point into the test's own folder.
class ArmazemConfig : public ::testing::Test {
  protected:
    // Each variable is saved before it is replaced, so TearDown can restore it or unset it if it
    // was absent. HOME is set for the fallback used when XDG_CONFIG_HOME is not absolute.
    void SetUp() override {
        guardar("XDG_CONFIG_HOME", pasta / "config");
        guardar("XDG_DATA_HOME", pasta / "dados");
        guardar("HOME", pasta / "casa");
    }
    void TearDown() override {
        for (const auto& [nome, valor] : originais_) {
            if (valor) {
                setenv(nome.c_str(), valor->c_str(), 1);
            } else {
                unsetenv(nome.c_str());
            }
        }
    }
    void guardar(const std::string& nome, const std::string& valor) {
        const char* atual = std::getenv(nome.c_str());
        originais_.emplace_back(nome, atual ? std::optional<std::string>(atual) : std::nullopt);
        setenv(nome.c_str(), valor.c_str(), 1);
    }

    teste::TPastaTemporaria pasta;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> originais_;
};

// A file with a comment and sections before and after the target, whose header is spelled in a
// different case from the one the tests pass in.
const std::string modelo =
    "; estilo feito a mao\r\n"
    "[Outra]\r\n"
    "Chave = Valor\r\n"
    "\r\n"
    "[qlmr_estilos]\r\n"
    "C_01=velho\r\n"
    "\r\n"
    "[Depois]\r\n"
    "x=1\r\n";

// Section and key match regardless of case. The line keeps its own spelling "C_01", only the value
// changes, and it is encoded because codificar is set. Reading it back decodes it.
TEST_F(ArmazemConfig, escrever_uma_chave_guarda_o_resto_do_arquivo) {
    const std::string caminho = pasta / "estilo.qlr";
    gravar(caminho, modelo);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    ini.escrever_texto("QLMR_Estilos", "c_01", "#A6CAF0");

    // 10 is the length of "C_01=velho".
    const std::string esperado = std::string(modelo).replace(
        modelo.find("C_01=velho"), 10, "C_01=" + codificar_texto("#A6CAF0", ini.chave));
    EXPECT_EQ(ler(caminho), esperado);
    EXPECT_EQ(ini.ler("QLMR_ESTILOS", "C_01"), "#A6CAF0");
}

// A new file gets the section header, then each key in the order written, all with CRLF line ends.
TEST_F(ArmazemConfig, arquivo_novo_tem_cabecalho_e_chaves_na_ordem_escrita) {
    const std::string caminho = pasta / "novo.ini";
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    for (const char* chave : {"b", "a", "c"}) ini.escrever_texto("S", chave, chave);
    EXPECT_EQ(ler(caminho), "[S]\r\nb=b\r\na=a\r\nc=c\r\n");
}

// Reading a missing file gives nullopt, ler_texto falls back to the default given, and reading
// never creates the file.
TEST_F(ArmazemConfig, arquivo_ausente_nao_tem_valores) {
    TArmazemConfig ini;
    ini.usar_arquivo_ini(pasta / "nao_existe.qlr");
    ini.codificar = true;
    EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), std::nullopt);
    EXPECT_EQ(ini.ler_texto("QLMR_Estilos", "c_01", "padrao"), "padrao");
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao_existe.qlr"));
}

// Hand-written values are read as they stand; only the encoder's exact output is decoded.
TEST_F(ArmazemConfig, valor_sem_codificacao_e_lido_como_texto_puro) {
    const std::string codificado = codificar_texto("#A6CAF0", ajustes::chave_codificacao);
    // Encoded text followed by "00" no longer matches the encoder's output and is read as it
    // stands.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {codificado, "#A6CAF0"}, {"#A6CAF0", "#A6CAF0"}, {"clRed", "clRed"},
        {"Q00", "Q00"},          {"garbage", "garbage"}, {codificado + "00", codificado + "00"},
    };
    const std::string caminho = pasta / "estilo.qlr";
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    for (const auto& [no_arquivo, lido] : casos) {
        gravar(caminho, "[QLMR_Estilos]\r\nc_01=" + no_arquivo + "\r\n");
        EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), lido) << no_arquivo;
    }
    // With codificar set, a write is encoded even though the value it replaces was plain.
    ini.escrever_texto("QLMR_Estilos", "c_01", "#FF0000");
    EXPECT_EQ(ler(caminho), "[QLMR_Estilos]\r\nc_01=" +
                                codificar_texto("#FF0000", ajustes::chave_codificacao) + "\r\n");
}

// ".INI" is added only when the last path component has no extension. A dot in a folder name
// doesn't count, a name that starts with a dot keeps its name, and relative paths follow the same
// rule.
TEST_F(ArmazemConfig, nome_sem_extensao_ganha_ini) {
    const std::string p = pasta.caminho().string();
    const std::vector<std::pair<std::string, std::string>> casos = {
        {p + "/estilo", p + "/estilo.INI"},
        {p + "/estilo.qlr", p + "/estilo.qlr"},
        {p + "/pasta.d/estilo", p + "/pasta.d/estilo.INI"},
        {p + "/.oculto", p + "/.oculto"},
        {"relativo", "relativo.INI"},
    };
    for (const auto& [dado, esperado] : casos) {
        TArmazemConfig ini;
        ini.usar_arquivo_ini(dado);
        EXPECT_EQ(ini.caminho(), esperado);
    }
    TArmazemConfig ini;
    ini.usar_arquivo_ini(p + "/estilo");
    ini.escrever_texto("S", "k", "v");
    EXPECT_EQ(ler(p + "/estilo.INI"), "[S]\r\nk=v\r\n");
}

// The user store is XDG_CONFIG_HOME/QLMR/QLMR.ini, and its folders are created on the first write.
TEST_F(ArmazemConfig, armazem_do_usuario_fica_na_pasta_de_configuracao) {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    EXPECT_EQ(armazem.caminho(), pasta / "config/QLMR/QLMR.ini");
    armazem.escrever_texto("Lista", "H0", "/x/azul.qlr");
    EXPECT_EQ(ler(pasta / "config/QLMR/QLMR.ini"), "[Lista]\r\nH0=/x/azul.qlr\r\n");
    // The data folder is XDG_DATA_HOME/QLMR/ and ends with a slash.
    EXPECT_EQ(pasta_dados_usuario(), pasta / "dados/QLMR/");

    setenv("XDG_CONFIG_HOME", "relativa", 1);  // not absolute: to be ignored
    armazem.usar_usuario();
    // With a relative XDG_CONFIG_HOME, the store falls back to HOME/.config.
    EXPECT_EQ(armazem.caminho(), pasta / "casa/.config/QLMR/QLMR.ini");
}

// For an INI file target, a failed write throws a runtime_error that names the path. A missing
// parent folder is not created, and a folder with the file's name is left alone.
TEST_F(ArmazemConfig, falha_de_escrita_em_arquivo_ini_diz_onde) {
    std::filesystem::create_directories(pasta / "pasta.qlr");
    for (const std::string& caminho : {pasta / "falta/estilo.qlr", pasta / "pasta.qlr"}) {
        TArmazemConfig armazem;
        armazem.usar_arquivo_ini(caminho);
        try {
            armazem.escrever_texto("Lista", "H0", "/a.qlr");
            ADD_FAILURE() << caminho << ": no error";
        } catch (const std::runtime_error& erro) {
            EXPECT_EQ(std::string(erro.what()), "Unable to write to " + caminho);
        }
        // Unlike the user store, an INI file target records nothing in erro_escrita; the exception
        // is the only report.
        EXPECT_EQ(armazem.erro_escrita(), std::nullopt);
    }
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "pasta.qlr"));
}

// One way for the user store to be unwritable, and the system reason expected for it.
struct TCasoSemEscrita {
    const char* nome;
    std::string config_home;  // what XDG_CONFIG_HOME points at
    std::string motivo;
};

// The program's own settings never stop it: the first failure is noted, with the file and the
// system's reason, and every write after it fails without a word.
TEST_F(ArmazemConfig, armazem_do_usuario_que_nao_grava_segue_sem_excecao) {
    // Three ways the user store can't be written: QLMR.ini is a folder, XDG_CONFIG_HOME names a
    // regular file so no folder can go under it, or the file has no write bits.
    gravar(pasta / "arquivo_comum", "x");
    std::filesystem::create_directories(pasta / "cfg_pasta/QLMR/QLMR.ini");
    std::filesystem::create_directories(pasta / "cfg_fixo/QLMR");
    gravar(pasta / "cfg_fixo/QLMR/QLMR.ini", modelo);
    chmod((pasta / "cfg_fixo/QLMR/QLMR.ini").c_str(), 0444);
    const std::vector<TCasoSemEscrita> casos = {
        {"store is a folder", pasta / "cfg_pasta", "Is a directory"},
        {"config home is a file", pasta / "arquivo_comum", "Not a directory"},
        {"store without write permission", pasta / "cfg_fixo", "Permission denied"},
    };
    for (const auto& caso : casos) {
        setenv("XDG_CONFIG_HOME", caso.config_home.c_str(), 1);
        TArmazemConfig armazem;
        armazem.usar_usuario();
        armazem.codificar = true;
        EXPECT_NO_THROW(armazem.escrever_texto("Config", "Zeros", "0")) << caso.nome;
        ASSERT_TRUE(armazem.erro_escrita().has_value()) << caso.nome;
        // The recorded path is the store's own path, and the reason is the system's error text.
        EXPECT_EQ(armazem.erro_escrita()->caminho, armazem.caminho()) << caso.nome;
        EXPECT_EQ(armazem.erro_escrita()->motivo, caso.motivo) << caso.nome;
        EXPECT_NO_THROW(armazem.trocar_secao("Lista", {{"H0", "/a.qlr"}})) << caso.nome;
        EXPECT_NO_THROW(armazem.apagar_secao("Outra")) << caso.nome;
        // Later failures from trocar_secao and apagar_secao leave the first recorded reason as it
        // was.
        EXPECT_EQ(armazem.erro_escrita()->motivo, caso.motivo) << caso.nome;
        // The failed write left no value behind, in memory or on disk.
        EXPECT_EQ(armazem.ler("Config", "Zeros"), std::nullopt) << caso.nome;
    }
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "cfg_pasta/QLMR/QLMR.ini"));
    EXPECT_EQ(ler(pasta / "cfg_fixo/QLMR/QLMR.ini"), modelo);
}

// A caller's mistake is not a file that can't be written: it still throws.
TEST_F(ArmazemConfig, valor_que_uma_linha_nao_guarda_ainda_e_erro_no_armazem_do_usuario) {
    // Here the user store's folders exist and are writable.
    TArmazemConfig armazem;
    armazem.usar_usuario();
    try {
        armazem.escrever_texto("Lista", "H0", "/a\nb");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& erro) {
        // A value with a line break is refused before the file is touched. The message names the
        // key, and nothing is recorded as a write error.
        EXPECT_EQ(std::string(erro.what()), "Failed to set data for 'H0'");
    }
    EXPECT_EQ(armazem.erro_escrita(), std::nullopt);
}

// redefinir writes the default and notes the section and key pair. A repeat adds no second entry,
// and entries keep the order of their first call.
TEST_F(ArmazemConfig, redefinir_grava_o_padrao_e_anota_a_chave_uma_vez) {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    armazem.redefinir("Config", "FundoEditor", "clWindow");
    armazem.redefinir("Config", "FundoEditor", "clWindow");
    armazem.redefinir("Config", "Zeros", "0");
    const std::vector<TChaveRedefinida> esperadas = {{"Config", "FundoEditor"},
                                                     {"Config", "Zeros"}};
    EXPECT_EQ(armazem.chaves_redefinidas(), esperadas);
    EXPECT_EQ(armazem.ler("Config", "FundoEditor"), "clWindow");
    // Choosing the user store again keeps the noted keys; switching to an INI file clears them.
    armazem.usar_usuario();
    EXPECT_EQ(armazem.chaves_redefinidas(), esperadas);
    armazem.usar_arquivo_ini(pasta / "outro.ini");
    EXPECT_TRUE(armazem.chaves_redefinidas().empty());
}

// A file without any write bit counts as read-only for everyone, root included.
TEST_F(ArmazemConfig, arquivo_somente_leitura_fica_intacto) {
    // Both a key write and a section delete throw on such a file, and the file's bytes stay as
    // they were.
    const std::string caminho = pasta / "fixo.qlr";
    gravar(caminho, modelo);
    chmod(caminho.c_str(), 0444);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    EXPECT_THROW(ini.escrever_texto("QLMR_Estilos", "c_01", "#000000"), std::runtime_error);
    EXPECT_THROW(ini.apagar_secao("Outra"), std::runtime_error);
    EXPECT_EQ(ler(caminho), modelo);
}

// Written as is, this value would add a [Config] section and a key to the file, so it is refused
// whole.
TEST_F(ArmazemConfig, valor_com_quebra_de_linha_e_recusado_sem_mexer_no_arquivo) {
    const std::string caminho = pasta / "lista.ini";
    gravar(caminho, modelo);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    EXPECT_THROW(ini.escrever_texto("Lista", "H0", "/a\r\n[Config]\r\nx=y"), std::runtime_error);
    EXPECT_EQ(ler(caminho), modelo);
}

TEST_F(ArmazemConfig, varias_chaves_de_uma_vez_ou_nenhuma) {
    const std::string caminho = pasta / "lote.ini";
    gravar(caminho, modelo);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    // All pairs are checked before anything is written, so the bad "y" stops "x" from being
    // written as well.
    EXPECT_THROW(ini.escrever_textos("Depois", {{"x", "2"}, {"y", "a\nb"}, {"z", "3"}}),
                 std::runtime_error);
    EXPECT_EQ(ler(caminho), modelo);

    // The existing key changes in place and the new one goes right after it. [Depois] is the last
    // section, so the text up to "x=1" is unchanged.
    ini.escrever_textos("Depois", {{"x", "2"}, {"y", "4"}});
    EXPECT_EQ(ler(caminho), modelo.substr(0, modelo.find("x=1")) + "x=2\r\ny=4\r\n");
    // trocar_secao replaces the whole section, matched regardless of case, and its header takes
    // the new spelling "DEPOIS".
    ini.trocar_secao("DEPOIS", {{"z", "5"}});
    EXPECT_EQ(ler(caminho), modelo.substr(0, modelo.find("[Depois]")) + "[DEPOIS]\r\nz=5\r\n");
}

// A pipe would block a plain read until some writer came along.
TEST_F(ArmazemConfig, pipe_com_nome_de_estilo_nao_trava) {
    // Reading a named pipe returns nullopt instead of waiting for a writer, writing throws, and
    // the pipe stays a pipe.
    const std::string caminho = pasta / "pipe.qlr";
    ASSERT_EQ(mkfifo(caminho.c_str(), 0666), 0);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), std::nullopt);
    EXPECT_THROW(ini.escrever_texto("QLMR_Estilos", "c_01", "#000000"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_fifo(caminho));
}

// Deleting an absent section writes nothing, so not even the QLMR folder is created.
TEST_F(ArmazemConfig, apagar_secao_ausente_nao_cria_arquivo) {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    armazem.apagar_secao("Lista");
    EXPECT_FALSE(std::filesystem::exists(pasta / "config/QLMR"));
}

}  // namespace
}  // namespace qlmr
