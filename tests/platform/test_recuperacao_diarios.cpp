// What a start does with the journals of interrupted in-place writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "platform/diario_formato.h"
#include "platform/gravacao_no_lugar.h"
#include "platform/recuperacao_diarios.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;
namespace fs = std::filesystem;

// The old and new bytes every journal records; what the page holds compared with these decides
// what recovery does.
const std::string antigo = "<html>antigo</html>\r\n";
const std::string novo = "<html>novo, com o bloco</html>\r\n";

// This very process, as recorded by a writer that has since died and whose id was reused.
TProcesso escritor_morto() {
    // Same pid as this running process but a start time one higher, so the pair matches no live
    // process.
    TProcesso eu = processo_atual();
    ++eu.inicio;
    return eu;
}

class recuperacao : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("XDG_STATE_HOME", (pasta / "estado").c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    // Leaves a journal for `pagina` the way an interrupted writer would, with antigo as its old
    // bytes and somar(novo) as its new field; the counter keeps file names unique within a test.
    std::string deixar_diario(const std::string& pagina, TProcesso escritor) {
        const std::string nome = pasta_diarios() + "diario-" + std::to_string(++contador);
        fs::create_directories(pasta_diarios());
        gravar(nome, codificar_diario({escritor, pagina, antigo, somar(novo)}));
        return nome;
    }

    // Paths of the copies recovery saved under guardadas; empty when that folder was never made.
    std::vector<std::string> guardadas() const {
        std::vector<std::string> achadas;
        if (fs::exists(pasta_diarios() + "guardadas"))
            for (const auto& entrada : fs::directory_iterator(pasta_diarios() + "guardadas"))
                achadas.push_back(entrada.path().string());
        return achadas;
    }

    TPastaTemporaria pasta;
    int contador = 0;
};

TEST_F(recuperacao, tabela_de_casos) {
    struct TCaso {
        const char* nome;
        bool escritor_vivo;
        std::string pagina_agora;
        std::string pagina_depois;
        bool diario_fica, mensagem, guardada;
    };
    // A torn page: the first nine bytes of novo over the rest of antigo, giving
    // "<html>novigo</html>\r\n".
    const std::string rasgada = novo.substr(0, 9) + antigo.substr(9);
    // A live writer's journal is left alone. With a dead writer the journal always goes: an old
    // page stays and is reported, a complete new page passes silently, and a torn or empty page
    // gets antigo back, with its current bytes saved and named in the message.
    const TCaso casos[] = {
        {"escritor vivo", true, rasgada, rasgada, true, false, false},
        {"pagina ainda antiga", false, antigo, antigo, false, true, false},
        {"pagina completa", false, novo, novo, false, false, false},
        {"pagina rasgada", false, rasgada, antigo, false, true, true},
        {"pagina vazia", false, "", antigo, false, true, true},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Fresh state folder for each row, so journals and saved copies from the row before don't
        // count.
        fs::remove_all(pasta / "estado");
        const std::string pagina = pasta / "p.html";
        gravar(pagina, caso.pagina_agora);
        const std::string diario =
            deixar_diario(pagina, caso.escritor_vivo ? processo_atual() : escritor_morto());

        const std::vector<std::string> mensagens = recuperar_diarios();

        EXPECT_EQ(ler(pagina), caso.pagina_depois);
        EXPECT_EQ(fs::exists(diario), caso.diario_fica);
        ASSERT_EQ(mensagens.size(), caso.mensagem ? 1u : 0u);
        if (caso.mensagem) {
            EXPECT_NE(mensagens[0].find(pagina), std::string::npos) << mensagens[0];
        }
        const auto copias = guardadas();
        ASSERT_EQ(copias.size(), caso.guardada ? 1u : 0u);
        if (caso.guardada) {
            EXPECT_EQ(ler(copias[0]), caso.pagina_agora);
            EXPECT_NE(mensagens[0].find(copias[0]), std::string::npos) << mensagens[0];
        }
        // On a rerun the live journal is still there but gives no message, and every other journal
        // is already gone.
        EXPECT_TRUE(recuperar_diarios().empty()) << "a second start has nothing more to say";
    }
}

// The id alone is not enough: a writer that exited and was reaped is dead too.
TEST_F(recuperacao, escritor_que_saiu_nao_esta_vivo) {
    pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    // The start time is read while the exited child is still unreaped; after waitpid the same pid
    // and start must count as dead.
    const TProcesso saiu{filho, inicio_processo(filho)};
    ::waitpid(filho, nullptr, 0);
    EXPECT_FALSE(processo_vivo(saiu));
    EXPECT_TRUE(processo_vivo(processo_atual()));
    EXPECT_FALSE(processo_vivo(escritor_morto()));
}

TEST_F(recuperacao, pagina_que_sumiu_tem_os_bytes_antigos_guardados) {
    const std::string diario = deixar_diario(pasta / "sumiu.html", escritor_morto());
    const auto mensagens = recuperar_diarios();
    ASSERT_EQ(mensagens.size(), 1u);
    // With no page to restore recovery does not recreate it; the old bytes go to guardadas and the
    // message names that copy.
    EXPECT_FALSE(fs::exists(pasta / "sumiu.html"));
    EXPECT_FALSE(fs::exists(diario));
    ASSERT_EQ(guardadas().size(), 1u);
    EXPECT_EQ(ler(guardadas()[0]), antigo);
    EXPECT_NE(mensagens[0].find(guardadas()[0]), std::string::npos) << mensagens[0];
}

TEST_F(recuperacao, diario_danificado_fica_e_e_mencionado) {
    const std::string pagina = pasta / "p.html";
    gravar(pagina, "outra coisa");
    const std::string diario = deixar_diario(pagina, escritor_morto());
    std::string bytes = ler(diario);
    // Flipping one bit of the last byte must make the journal unreadable; recovery then keeps it,
    // names it in its message and leaves the page as it is.
    bytes.back() ^= 1;
    gravar(diario, bytes);
    const auto mensagens = recuperar_diarios();
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find(diario), std::string::npos) << mensagens[0];
    EXPECT_TRUE(fs::exists(diario));
    EXPECT_EQ(ler(pagina), "outra coisa");
}

TEST(diario_formato, ida_e_volta_e_recusa_o_que_falta) {
    // The path holds a newline and the old bytes hold a NUL and CRLF, so the format can't rely on
    // text separators.
    const TDiario diario{{4321, 987654}, "/a/p\nq.html", std::string("x\0y\r\n", 5), somar("z")};
    const std::string bytes = codificar_diario(diario);
    const auto lido = decodificar_diario(bytes);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->escritor.pid, 4321);
    EXPECT_EQ(lido->escritor.inicio, 987654u);
    EXPECT_EQ(lido->caminho, diario.caminho);
    EXPECT_EQ(lido->antigo, diario.antigo);
    EXPECT_EQ(lido->novo, diario.novo);
    // Every strict prefix of the encoding, the empty one included, must fail to decode, so a
    // journal cut short is never taken as whole.
    for (std::size_t corte = 0; corte < bytes.size(); ++corte)
        EXPECT_FALSE(decodificar_diario(bytes.substr(0, corte)).has_value()) << corte;
}

}  // namespace
}  // namespace qlmr
