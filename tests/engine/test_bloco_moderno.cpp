// The modern block as a page on disk shows it: where it goes, its lines, and the page given back
// byte for byte when it comes out again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bloco_estilo.h"
#include "engine/bloco_moderno.h"
#include "engine/css_barra.h"
#include "engine/linhas_pagina.h"
#include "pagina_teste.h"

namespace qlmr {
namespace {

using namespace qlmr::teste;

// Marker lines that open and close the modern block; the line-order test expects them as the
// block's first and last lines.
const std::string inicio = "<!-- Quilmaro Profissional: inicio -->";
const std::string fim = "<!-- Quilmaro Profissional: fim -->";

// A page as its author wrote it, with `@` where the block must go, and the break it must use.
struct TCaso {
    const char* nome;
    // Holds exactly one '@'. sem_lugar and com_bloco look only for the first one.
    std::string com_lugar;
    // The expected break is the page's first break. When the page has none, '\n' is used, as the
    // sem quebra and vazia cases show.
    std::string quebra;
};

// The '@' positions encode the placement rule. The block goes before the first </head> in any
// letter case, even one after a <body. Failing that, it goes before a <body tag (not <bodyguard>).
// Failing both, it goes at the end. It is inserted mid-line too, as the sem quebra and long-line
// cases show.
std::vector<TCaso> casos() {
    // A 100 000-byte run puts </head> deep inside a single line.
    const std::string longa(100000, 'x');
    return {
        {"LF", "<html>\n<head>\n<title>t</title>\n@</head>\n<body>\n</body>\n</html>\n", "\n"},
        {"CR LF", "<html>\r\n<head>\r\n@</head>\r\n<body>\r\n</body>\r\n</html>\r\n", "\r\n"},
        {"CR", "<html>\r<head>\r@</head>\r<body>\r</body>\r</html>", "\r"},
        {"sem quebra", "<html><head><title>t</title>@</head><body>x</body></html>", "\n"},
        {"primeira quebra decide", "<html>\r\n<head>\n@</head>\n", "\r\n"},
        {"LF antes de CR LF", "<html>\n<head>\r\n@</head>\r\n", "\n"},
        {"</HEAD> maiusculo", "<HTML>\r\n<HEAD>\r\n@</HEAD>\r\n<BODY>\r\n</BODY>\r\n", "\r\n"},
        {"</HeAd> misturado", "<head>@</HeAd>\n", "\n"},
        {"</head> numa linha longa", "<html><head>" + longa + "@</head><body>" + longa + "\n",
         "\n"},
        {"o primeiro </head>", "<head>@</head><!-- </head> -->\n", "\n"},
        {"</head> depois de <body", "<body>\n@</head>\n", "\n"},
        {"so <body", "<html>\n<p>sem cabeca</p>\n@<body class=\"a\">\n</body>\n", "\n"},
        {"<BODY> maiusculo", "<HTML>\r\n@<BODY>\r\n", "\r\n"},
        {"<bodyguard> nao e <body", "<bodyguard>x</bodyguard>\n@", "\n"},
        {"nem </head> nem <body", "<p>trecho solto</p>\r\n<p>mais</p>@", "\r\n"},
        {"vazia", "@", "\n"},
        // The block's lines must not make this look like a page carrying the classic block.
        {"pagina curta que abre com o marcador classico",
         "<! Gerado por Quilmaro Profissional\r\n<head>\r\n@</head>\r\n", "\r\n"},
    };
}

// Gives the original page by removing the '@'. Every case has one; without it, find gives npos and
// erase throws std::out_of_range.
std::string sem_lugar(const TCaso& caso) {
    std::string bytes = caso.com_lugar;
    return bytes.erase(bytes.find('@'), 1);
}

// Gives the expected page after generation: the block text, built with the case's break, placed
// where '@' was.
std::string com_bloco(const TCaso& caso, const TCoresBarra& cores) {
    std::string bytes = caso.com_lugar;
    return bytes.replace(bytes.find('@'), 1, texto_bloco_moderno(cores, caso.quebra));
}

// A rewrite in place changes the modification time; a replacement by rename changes the inode.
struct TIdentidade {
    ino_t inode;
    timespec modificado;
};

// The stat result is not checked. For a missing file the zero-initialised struct yields zeros.
TIdentidade identidade(const std::string& caminho) {
    struct stat dados {};
    ::stat(caminho.c_str(), &dados);
    return {dados.st_ino, dados.st_mtim};
}

class bloco_moderno : public ::testing::Test {
  protected:
    // Records the bytes of every write the engine reports, so tests can count writes.
    void SetUp() override {
        observar_gravacoes(
            [this](const std::string&, std::string_view bytes) { gravacoes.emplace_back(bytes); });
    }
    // Unregisters the observer before the fixture is destroyed, since its lambda captures this
    // fixture.
    void TearDown() override { observar_gravacoes(nullptr); }

    // Returns what gerar_estilos returns: in these tests, true when the page was written and false
    // when it was left alone.
    bool moderno(const TCoresBarra& cores, TExibicao* exibicao = nullptr) {
        return gerar_estilos(pagina, cores, exibicao, TFormato::moderno);
    }

    // The page left alone: no write, same file, same time.
    void espera_intocada(bool gravou, const std::string& bytes, const TIdentidade& antes) {
        EXPECT_FALSE(gravou);
        EXPECT_TRUE(gravacoes.empty());
        EXPECT_EQ(ler(pagina), bytes);
        // The same inode and the same mtime to the nanosecond show the file was neither replaced
        // nor rewritten with equal bytes.
        const TIdentidade depois = identidade(pagina);
        EXPECT_EQ(depois.inode, antes.inode);
        EXPECT_EQ(depois.modificado.tv_sec, antes.modificado.tv_sec);
        EXPECT_EQ(depois.modificado.tv_nsec, antes.modificado.tv_nsec);
    }

    // Declared before pagina, so it is built first and pagina's initialiser can use it.
    TPastaTemporaria pasta;
    std::string pagina = pasta / "pagina.html";
    std::vector<std::string> gravacoes;
};

// Each case goes through four steps. Insert (one write). Repeat with the same colours (no write).
// Switch colours (one write, block replaced in place). Restore (original bytes, no longer a
// generated page).
TEST_F(bloco_moderno, inserir_repetir_trocar_e_remover) {
    const TCoresBarra primeiras = cores_de("#A0000"), outras = cores_de("#B0000");
    for (const TCaso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        const std::string original = sem_lugar(caso);
        gravar(pagina, original);
        gravacoes.clear();

        EXPECT_TRUE(moderno(primeiras));
        // Compared with ==, so a failure does not print the 100 000-byte pages of the long-line
        // case.
        EXPECT_TRUE(ler(pagina) == com_bloco(caso, primeiras));
        EXPECT_EQ(gravacoes.size(), 1u);
        EXPECT_EQ(formato_pagina(pagina), TFormato::moderno);

        gravacoes.clear();
        espera_intocada(moderno(primeiras), com_bloco(caso, primeiras), identidade(pagina));

        EXPECT_TRUE(moderno(outras));
        EXPECT_TRUE(ler(pagina) == com_bloco(caso, outras));
        EXPECT_EQ(gravacoes.size(), 1u);

        gravacoes.clear();
        EXPECT_TRUE(restaurar_pagina(pagina));
        EXPECT_TRUE(ler(pagina) == original);
        EXPECT_EQ(gravacoes.size(), 1u);
        EXPECT_FALSE(pagina_gerada(pagina));
    }
}

TEST_F(bloco_moderno, linhas_do_bloco_em_ordem) {
    // Slot 6 is empty and slot 7 is a short code, to show how the block carries codes as given.
    const TCoresBarra cores{"#000001", "#000002", "#000003", "#000004", "#000005", "", "#12"};
    gravar(pagina, "<html>\r\n<head>\r\n</head>\r\n</html>\r\n");
    moderno(cores);

    std::vector<std::string> esperadas{inicio, "<style>"};
    const std::string css = css_moderno(cores);
    for (auto linha : dividir_linhas(css)) esperadas.emplace_back(linha);
    // After the modern CSS comes an html rule with the older scrollbar-* properties, one per slot
    // in slot order. Each code is copied verbatim: the empty slot 6 gives
    // 'scrollbar-arrow-color:;' and '#12' stays as it is.
    for (const std::string linha :
         {"html {", "scrollbar-face-color:#000001;", "scrollbar-highlight-color:#000002;",
          "scrollbar-3dlight-color:#000003;", "scrollbar-darkshadow-color:#000004;",
          "scrollbar-shadow-color:#000005;", "scrollbar-arrow-color:;",
          "scrollbar-track-color:#12;", "}", "</style>", fim.c_str()})
        esperadas.push_back(linha);
    // The block sits on its own lines right before </head>, with every line ended by the page's CR
    // LF.
    EXPECT_EQ(ler(pagina), "<html>\r\n<head>\r\n" + com_crlf(esperadas) + "</head>\r\n</html>\r\n");
}

// A block already outside <head> is replaced where it stands rather than moved before </head>.
TEST_F(bloco_moderno, bloco_mudado_de_lugar_e_trocado_onde_esta) {
    const std::string antes = "<html><head></head>\n<body>\n";
    const std::string depois = "</body></html>\n";
    gravar(pagina, antes + texto_bloco_moderno(cores_de("#C0000"), "\n") + depois);
    EXPECT_TRUE(moderno(cores_de("#D0000")));
    EXPECT_EQ(ler(pagina), antes + texto_bloco_moderno(cores_de("#D0000"), "\n") + depois);
}

// Two pasted copies collapse into one: the first is replaced and the second dropped. The next run
// with the same colours then writes nothing.
TEST_F(bloco_moderno, bloco_colado_duas_vezes_vira_um) {
    const std::string colado = texto_bloco_moderno(cores_de("#C0000"), "\n");
    const std::string antes = "<html><head>\n", meio = "</head>\n<body>\n", depois = "</body>\n";
    gravar(pagina, antes + colado + meio + colado + depois);
    EXPECT_TRUE(moderno(cores_de("#D0000")));
    EXPECT_EQ(ler(pagina), antes + texto_bloco_moderno(cores_de("#D0000"), "\n") + meio + depois);
    EXPECT_FALSE(moderno(cores_de("#D0000")));

    gravar(pagina, antes + colado + meio + colado + depois);
    // Restore removes every copy and joins the page text that was around them.
    EXPECT_TRUE(restaurar_pagina(pagina));
    EXPECT_EQ(ler(pagina), antes + meio + depois);
}

// The page reached through both formats in turn, against the same page taken straight to each.
TEST_F(bloco_moderno, troca_de_formato_nos_dois_sentidos) {
    // The original has a DOCTYPE, CR LF breaks and a 20-line body.
    const std::string original =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n</head>\r\n" + com_crlf(corpo(20)) + "</html>\r\n";
    const std::string direta = pasta / "direta.html";
    // Builds reference pages by taking the same original straight to one format, in a separate
    // file.
    auto direto = [&](TFormato formato) {
        gravar(direta, original);
        gerar_estilos(direta, cores_de("#E0000"), nullptr, formato);
        return ler(direta);
    };
    const std::string so_classica = direto(TFormato::classico);
    const std::string so_moderna = direto(TFormato::moderno);

    gravar(pagina, original);
    // Without a format argument, gerar_estilos produces the classic page, as the later comparison
    // with so_classica shows.
    gerar_estilos(pagina, cores_de("#F0000"));
    gravacoes.clear();
    EXPECT_TRUE(moderno(cores_de("#E0000")));
    // Switching from classic to modern leaves nothing of the classic output: the bytes equal the
    // directly generated modern page.
    EXPECT_EQ(ler(pagina), so_moderna);
    EXPECT_EQ(gravacoes.size(), 1u);
    EXPECT_EQ(formato_pagina(pagina), TFormato::moderno);

    gravacoes.clear();
    EXPECT_TRUE(gerar_estilos(pagina, cores_de("#E0000")));
    EXPECT_EQ(ler(pagina), so_classica);
    EXPECT_EQ(gravacoes.size(), 1u);
    EXPECT_EQ(formato_pagina(pagina), TFormato::classico);

    // Restore after two format switches still gives back the original bytes.
    EXPECT_TRUE(restaurar_pagina(pagina));
    EXPECT_EQ(ler(pagina), original);
}

TEST_F(bloco_moderno, mesmas_cores_nada_gravado_em_cada_formato) {
    for (TFormato formato : {TFormato::classico, TFormato::moderno}) {
        // The format is cast to int for the trace label.
        SCOPED_TRACE(int(formato));
        gravar(pagina, "<html>\r\n<head>\r\n</head>\r\n</html>\r\n");
        // The first run generates the page; only the second run, with the same colours, must leave
        // the file alone.
        gerar_estilos(pagina, cores_de("#12345"), nullptr, formato);
        const std::string gerada = ler(pagina);
        gravacoes.clear();
        TExibicaoGravada exibicao;
        espera_intocada(gerar_estilos(pagina, cores_de("#12345"), &exibicao, formato), gerada,
                        identidade(pagina));
        // The window still shows the page it asked for.
        EXPECT_EQ(exibicao.chamadas.size(), 2u);
    }
}

TEST_F(bloco_moderno, restaurar_sem_bloco_nao_grava) {
    // A page with no block: restore returns false, writes nothing and never calls the display.
    const std::string bytes = "<html>\n<head></head>\n</html>";
    gravar(pagina, bytes);
    TExibicaoGravada exibicao;
    espera_intocada(restaurar_pagina(pagina, &exibicao), bytes, identidade(pagina));
    EXPECT_TRUE(exibicao.chamadas.empty());
}

// Returns the message of a std::exception thrown by operacao, or "(no error)" when it returns
// normally. Other exception types propagate.
std::string texto_do_erro(const std::function<void()>& operacao) {
    try {
        operacao();
    } catch (const std::exception& erro) {
        return erro.what();
    }
    return "(no error)";
}

TEST_F(bloco_moderno, recusas_deixam_a_pagina_como_estava) {
    // Each refusal message is the open-failure text for the page path followed by the reason.
    const std::string abrir = "Cannot open file \"" + pagina + "\". ";
    const std::string nul =
        "The page holds NUL bytes (UTF-16 or binary text) and was left untouched.";
    const std::string partido =
        "The page holds the start of the Quilmaro Profissional block without its end and was left "
        "untouched.";
    const std::string bloco = texto_bloco_moderno(cores_de("#10000"), "\n");
    struct TRecusa {
        const char* nome;
        std::string bytes;
        std::string ao_gerar, ao_restaurar;
    };
    const TRecusa recusas[] = {
        {"NUL sem bloco", std::string("<head>\0</head>", 14), abrir + nul, "(no error)"},
        {"NUL com bloco", std::string("<head>\0", 7) + bloco + "</head>", abrir + nul, abrir + nul},
        {"inicio sem fim", "<head>" + inicio + "\n<style>\n</head>\n", abrir + partido,
         abrir + partido},
    };
    for (const TRecusa& caso : recusas) {
        SCOPED_TRACE(caso.nome);
        gravar(pagina, caso.bytes);
        EXPECT_EQ(texto_do_erro([&] { moderno(cores_de("#20000")); }), caso.ao_gerar);
        EXPECT_EQ(texto_do_erro([&] { gerar_estilos(pagina, cores_de("#20000")); }), caso.ao_gerar);
        EXPECT_EQ(texto_do_erro([&] { restaurar_pagina(pagina); }), caso.ao_restaurar);
        EXPECT_EQ(ler(pagina), caso.bytes);
        EXPECT_FALSE(pagina_gerada(pagina));
    }
    // Checked once after the loop: no refusal in any case reached a write.
    EXPECT_TRUE(gravacoes.empty());
}

TEST_F(bloco_moderno, codigo_com_quebra_e_recusado) {
    const std::string bytes = "<head></head>\n";
    gravar(pagina, bytes);
    TCoresBarra cores = cores_de("#12345");
    // The third slot's code carries a newline, so generation throws erro_conversao and the page
    // stays unchanged.
    cores[2] = "#0\n";
    EXPECT_THROW(moderno(cores), erro_conversao);
    EXPECT_EQ(ler(pagina), bytes);
}

}  // namespace
}  // namespace qlmr
