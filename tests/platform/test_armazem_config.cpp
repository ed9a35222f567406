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
#include "platform/codificacao.h"

namespace qlmr {
namespace {

using teste::gravar;
using teste::ler;

// Keeps the real home out of reach: both XDG folders point into the test's own folder.
class ArmazemConfig : public ::testing::Test {
  protected:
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

TEST_F(ArmazemConfig, escrever_uma_chave_guarda_o_resto_do_arquivo) {
    const std::string caminho = pasta / "estilo.qlr";
    gravar(caminho, modelo);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    ini.escrever_texto("QLMR_Estilos", "c_01", "#A6CAF0");

    const std::string esperado = std::string(modelo).replace(
        modelo.find("C_01=velho"), 10, "C_01=" + codificar_texto("#A6CAF0", ini.chave));
    EXPECT_EQ(ler(caminho), esperado);
    EXPECT_EQ(ini.ler("QLMR_ESTILOS", "C_01"), "#A6CAF0");
}

TEST_F(ArmazemConfig, arquivo_novo_tem_cabecalho_e_chaves_na_ordem_escrita) {
    const std::string caminho = pasta / "novo.ini";
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    for (const char* chave : {"b", "a", "c"}) ini.escrever_texto("S", chave, chave);
    EXPECT_EQ(ler(caminho), "[S]\r\nb=b\r\na=a\r\nc=c\r\n");
}

TEST_F(ArmazemConfig, arquivo_ausente_nao_tem_valores) {
    TArmazemConfig ini;
    ini.usar_arquivo_ini(pasta / "nao_existe.qlr");
    ini.codificar = true;
    EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), std::nullopt);
    EXPECT_EQ(ini.ler_texto("QLMR_Estilos", "c_01", "padrao"), "padrao");
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao_existe.qlr"));
}

TEST_F(ArmazemConfig, valor_que_nao_decodifica_e_erro_de_conversao) {
    const std::string caminho = pasta / "estilo.qlr";
    gravar(caminho, "[QLMR_Estilos]\r\nc_01=#A6CAF0\r\n");
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    ini.codificar = true;
    EXPECT_THROW(ini.ler("QLMR_Estilos", "c_01"), erro_conversao);
    ini.codificar = false;
    EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), "#A6CAF0");
}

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

TEST_F(ArmazemConfig, armazem_do_usuario_fica_na_pasta_de_configuracao) {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    EXPECT_EQ(armazem.caminho(), pasta / "config/QLMR/QLMR.ini");
    armazem.escrever_texto("Lista", "H0", "/x/azul.qlr");
    EXPECT_EQ(ler(pasta / "config/QLMR/QLMR.ini"), "[Lista]\r\nH0=/x/azul.qlr\r\n");
    EXPECT_EQ(pasta_dados_usuario(), pasta / "dados/QLMR/");

    setenv("XDG_CONFIG_HOME", "relativa", 1);  // not absolute: to be ignored
    armazem.usar_usuario();
    EXPECT_EQ(armazem.caminho(), pasta / "casa/.config/QLMR/QLMR.ini");
}

struct TCasoFalha {
    const char* nome;
    bool usuario;
    std::string caminho;  // INI file, or what XDG_CONFIG_HOME points at
    std::string mensagem;
};

TEST_F(ArmazemConfig, falha_de_escrita_diz_onde) {
    gravar(pasta / "arquivo_comum", "x");
    std::filesystem::create_directories(pasta / "pasta.qlr");
    std::filesystem::create_directories(pasta / "cfg_pasta/QLMR/QLMR.ini");
    const std::vector<TCasoFalha> casos = {
        {"missing folder", false, pasta / "falta/estilo.qlr",
         "Unable to write to " + (pasta / "falta/estilo.qlr")},
        {"a folder by that name", false, pasta / "pasta.qlr",
         "Unable to write to " + (pasta / "pasta.qlr")},
        {"config home is a file", true, pasta / "arquivo_comum", "Failed to set data for 'H0'"},
        {"store is a folder", true, pasta / "cfg_pasta", "Failed to set data for 'H0'"},
    };
    for (const auto& caso : casos) {
        TArmazemConfig armazem;
        if (caso.usuario) {
            setenv("XDG_CONFIG_HOME", caso.caminho.c_str(), 1);
            armazem.usar_usuario();
        } else {
            armazem.usar_arquivo_ini(caso.caminho);
        }
        try {
            armazem.escrever_texto("Lista", "H0", "/a.qlr");
            ADD_FAILURE() << caso.nome << ": no error";
        } catch (const std::runtime_error& erro) {
            EXPECT_EQ(std::string(erro.what()), caso.mensagem) << caso.nome;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "pasta.qlr"));
}

// A file without any write bit counts as read-only for everyone, root included.
TEST_F(ArmazemConfig, arquivo_somente_leitura_fica_intacto) {
    const std::string caminho = pasta / "fixo.qlr";
    gravar(caminho, modelo);
    chmod(caminho.c_str(), 0444);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    EXPECT_THROW(ini.escrever_texto("QLMR_Estilos", "c_01", "#000000"), std::runtime_error);
    EXPECT_THROW(ini.apagar_secao("Outra"), std::runtime_error);
    EXPECT_EQ(ler(caminho), modelo);
}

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
    EXPECT_THROW(ini.escrever_textos("Depois", {{"x", "2"}, {"y", "a\nb"}, {"z", "3"}}),
                 std::runtime_error);
    EXPECT_EQ(ler(caminho), modelo);

    ini.escrever_textos("Depois", {{"x", "2"}, {"y", "4"}});
    EXPECT_EQ(ler(caminho), modelo.substr(0, modelo.find("x=1")) + "x=2\r\ny=4\r\n");
    ini.trocar_secao("DEPOIS", {{"z", "5"}});
    EXPECT_EQ(ler(caminho), modelo.substr(0, modelo.find("[Depois]")) + "[DEPOIS]\r\nz=5\r\n");
}

// A pipe would block a plain read until some writer came along.
TEST_F(ArmazemConfig, pipe_com_nome_de_estilo_nao_trava) {
    const std::string caminho = pasta / "pipe.qlr";
    ASSERT_EQ(mkfifo(caminho.c_str(), 0666), 0);
    TArmazemConfig ini;
    ini.usar_arquivo_ini(caminho);
    EXPECT_EQ(ini.ler("QLMR_Estilos", "c_01"), std::nullopt);
    EXPECT_THROW(ini.escrever_texto("QLMR_Estilos", "c_01", "#000000"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_fifo(caminho));
}

TEST_F(ArmazemConfig, apagar_secao_ausente_nao_cria_arquivo) {
    TArmazemConfig armazem;
    armazem.usar_usuario();
    armazem.apagar_secao("Lista");
    EXPECT_FALSE(std::filesystem::exists(pasta / "config/QLMR"));
}

}  // namespace
}  // namespace qlmr
