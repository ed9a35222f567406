// Folder search for pages: masks, the order pages are met, and how the search ends.
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "platform/busca_arquivos.h"

namespace {

namespace fs = std::filesystem;
using qlmr::TBuscaArquivos;
using qlmr::teste::gravar;
using qlmr::teste::TPastaTemporaria;

// Case is ignored in both the name and the mask. '?' takes exactly one character, and 'ç' counts
// as one even though it is two UTF-8 bytes. '*' may match nothing, as '.htm' and '' show. The
// whole name must match, so "a.htm.bak" fails. The mississippi rows need the matcher to retry a
// '*' after a partial match.
TEST(NomeConfere, TabelaDeMascaras) {
    const struct {
        const char* nome;
        const char* mascara;
        bool confere;
    } casos[] = {
        {"a.htm", "*.htm", true},
        {"Index.HTML", "*.html", true},
        {"INDEX.html", "*.HtMl", true},
        {"a.shtml", "*.htm", false},
        {"a.shtml", "*html", true},
        {"a.htmx", "*.htm", false},
        {"a.htmx", "*.html", false},
        {"d.txt", "*.htm", false},
        {".htm", "*.htm", true},
        {"a.htm.bak", "*.htm", false},
        {"ab.htm", "?.htm", false},
        {"a.htm", "?.htm", true},
        {"ç.htm", "?.htm", true},
        {".htm", "?.htm", false},
        {"aXbXc", "a*b*c", true},
        {"aXbXcX", "a*b*c", false},
        {"abc", "a**c", true},
        {"abc", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*ppi", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(qlmr::nome_confere(c.nome, c.mascara), c.confere) << c.nome << " ~ " << c.mascara;
}

// The names of a folder in the order the system lists them, as the search must meet them.
std::vector<std::string> ordem_readdir(const std::string& pasta) {
    std::vector<std::string> nomes;
    DIR* d = opendir(pasta.c_str());
    while (const dirent* e = d ? readdir(d) : nullptr) {
        const std::string nome = e->d_name;
        if (nome != "." && nome != "..") nomes.push_back(nome);
    }
    if (d) closedir(d);
    return nomes;
}

// pastas holds each folder reported when the search starts it, achados the pages found, and
// entradas every entry read, including those that do not match.
struct TResultado {
    std::vector<std::string> pastas, achados;
    int entradas = 0;
};

// Wires the three callbacks to a local result, then checks that executar reports true and that the
// search is no longer running once it returns.
TResultado buscar(TBuscaArquivos& busca) {
    TResultado r;
    busca.ao_iniciar_pasta = [&](const std::string& p) { r.pastas.push_back(p); };
    busca.ao_ler_entrada = [&] { ++r.entradas; };
    busca.ao_encontrar = [&](const std::string& a) { r.achados.push_back(a); };
    EXPECT_TRUE(busca.executar());
    EXPECT_FALSE(busca.em_execucao());
    return r;
}

// A plain search with the default mask, so .htm and .html names are what it finds, as the tests
// below expect.
TResultado buscar(const std::string& raiz, bool subpastas = true) {
    TBuscaArquivos busca;
    busca.raiz = raiz;
    busca.subpastas = subpastas;
    return buscar(busca);
}

TEST(BuscaArquivos, SoOsNomesQueConferemComCaminhoCompleto) {
    TPastaTemporaria tmp;
    for (const char* nome :
         {"a.htm", "b.HTML", "Index.HTML", ".oculta.htm", "c.shtml", "a.htmx", "d.txt"})
        gravar(tmp / nome, "x");
    const std::string raiz = tmp.caminho().string();
    std::vector<std::string> esperados;
    // The expected order is the readdir order, not a sorted one, because pages must be met as the
    // system lists them. The hidden .oculta.htm counts like any other page.
    for (const std::string& nome : ordem_readdir(raiz))
        if (nome == "a.htm" || nome == "b.HTML" || nome == "Index.HTML" || nome == ".oculta.htm")
            esperados.push_back(raiz + "/" + nome);
    // Whether or not the root is given with a trailing slash, the folder is reported with exactly
    // one slash and found paths never contain a doubled slash.
    for (const std::string& dada : {raiz, raiz + "/"}) {
        const TResultado r = buscar(dada);
        EXPECT_EQ(r.achados, esperados) << dada;
        EXPECT_EQ(r.pastas, std::vector<std::string>{raiz + "/"}) << dada;
        // Only a lower bound on entradas, so whether entries beyond the seven files are counted is
        // left open.
        EXPECT_GE(r.entradas, 7);
    }
}

// A tree whose folders the test knows; pages expected: a folder's pages in listing order, then
// each subfolder, whole, in listing order.
void esperado(const std::string& pasta, bool subpastas, TResultado& r) {
    // The expected visit: the folder itself, then all of its pages in listing order, and only
    // after those the subfolders, each walked whole, depth first.
    r.pastas.push_back(pasta + "/");
    std::vector<std::string> filhas;
    for (const std::string& nome : ordem_readdir(pasta)) {
        if (fs::is_directory(pasta + "/" + nome))
            filhas.push_back(pasta + "/" + nome);
        else if (nome.ends_with(".htm") || nome.ends_with(".html"))
            r.achados.push_back(pasta + "/" + nome);
    }
    if (subpastas)
        for (const std::string& filha : filhas) esperado(filha, true, r);
}

TEST(BuscaArquivos, OrdemComESemSubpastas) {
    TPastaTemporaria tmp;
    // s3/vazia holds no pages but is still reported as a folder, and nada.txt never matches.
    for (const char* pasta : {"s1", "s1/s1a", "s1/s1b", "s2", "s3", "s3/vazia"})
        fs::create_directory(tmp / pasta);
    for (const char* nome :
         {"p1.htm", "p2.html", "p3.htm", "p4.htm", "nada.txt", "s1/x1.htm", "s1/x2.htm",
          "s1/s1a/y1.htm", "s1/s1a/y2.htm", "s1/s1b/w.htm", "s2/z.html", "s3/q.htm"})
        gravar(tmp / nome, "x");
    for (bool subpastas : {false, true}) {
        TResultado previsto;
        esperado(tmp.caminho().string(), subpastas, previsto);
        const TResultado r = buscar(tmp.caminho().string(), subpastas);
        EXPECT_EQ(r.achados, previsto.achados) << subpastas;
        EXPECT_EQ(r.pastas, previsto.pastas) << subpastas;
    }
}

TEST(BuscaArquivos, RaizQueNaoSeListaTerminaQuieta) {
    TPastaTemporaria tmp;
    gravar(tmp / "arquivo.htm", "x");
    // A missing path, a regular file and the empty string each give no pages and no entries read,
    // yet executar still returns true, as buscar checks.
    for (const std::string& raiz : {tmp / "nao-existe", tmp / "arquivo.htm", std::string()}) {
        const TResultado r = buscar(raiz);
        EXPECT_TRUE(r.achados.empty()) << raiz;
        EXPECT_EQ(r.entradas, 0) << raiz;
    }
}

TEST(BuscaArquivos, PastaQueSomeNoMeioTerminaABuscaToda) {
    TPastaTemporaria tmp;
    for (const char* pasta : {"s1", "s2"}) fs::create_directory(tmp / pasta);
    for (const char* nome : {"a.htm", "s1/b.htm", "s2/c.htm"}) gravar(tmp / nome, "x");
    std::string primeira;
    // primeira becomes the first entry in listing order other than a.htm, so it is one of s1 or
    // s2. Since a folder's pages come before its subfolders, a.htm is found before either of them
    // is listed.
    for (const std::string& nome : ordem_readdir(tmp.caminho().string()))
        if (primeira.empty() && nome != "a.htm") primeira = tmp / nome;
    TBuscaArquivos busca;
    busca.raiz = tmp.caminho().string();
    std::vector<std::string> achados;
    // The first subfolder becomes a file before its turn: listing it fails with ENOTDIR.
    busca.ao_encontrar = [&](const std::string& a) {
        achados.push_back(a);
        if (achados.size() == 1) {
            fs::remove_all(primeira);
            gravar(primeira, "agora sou arquivo");
        }
    };
    EXPECT_TRUE(busca.executar());
    // Listing the replaced folder fails with ENOTDIR, and the single result shows that this ends
    // the whole search rather than only that branch.
    EXPECT_EQ(achados, std::vector<std::string>{tmp / "a.htm"});
}

// Root lists every folder, so the search runs in a child process as an unprivileged user; the
// pages it finds come back through a pipe. Empty optional: the child could not reach the root.
std::optional<std::vector<std::string>> buscar_sem_privilegio(const std::string& raiz) {
    // Exit codes 2, 3 and 4 mark a failed privilege drop, an unreachable root and a short write.
    // Any nonzero code becomes an empty optional.
    int cano[2];
    if (pipe(cano) != 0) return std::nullopt;
    const pid_t filho = fork();
    if (filho == 0) {
        close(cano[0]);
        const uid_t ninguem = 65534;
        // When running as root, supplementary groups, then the group, then the user are dropped,
        // because after setuid the process could no longer change its groups.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(ninguem) != 0 || setuid(ninguem) != 0))
            _exit(2);
        // The unprivileged user must be able to list and enter the root. Otherwise the caller
        // skips rather than reports a wrong result.
        if (access(raiz.c_str(), R_OK | X_OK) != 0) _exit(3);
        TBuscaArquivos busca;
        busca.raiz = raiz;
        std::string saida;
        busca.ao_encontrar = [&](const std::string& a) { saida += a + "\n"; };
        busca.executar();
        // The whole output goes out in one write, and anything shorter counts as failure.
        const bool escrito = write(cano[1], saida.data(), saida.size()) == ssize_t(saida.size());
        _exit(escrito ? 0 : 4);
    }
    // The parent closes its write end so that read sees end of file once the child exits. Reading
    // everything before waitpid keeps a large output from stalling the child on a full pipe.
    close(cano[1]);
    std::string lido;
    char bloco[4096];
    for (ssize_t n; (n = read(cano[0], bloco, sizeof bloco)) > 0;) lido.append(bloco, n);
    close(cano[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
    std::vector<std::string> achados;
    std::istringstream linhas(lido);
    for (std::string linha; std::getline(linhas, linha);) achados.push_back(linha);
    return achados;
}

TEST(BuscaArquivos, PastaRecusadaContaComoVazia) {
    TPastaTemporaria tmp;
    // The temporary folder is opened to group and others so that the unprivileged child can reach
    // it.
    fs::permissions(tmp.caminho(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    // Whichever of s1 and s2 comes first, its refused folder is met before the other's page.
    for (const char* pasta : {"s1", "s1/fechada", "s2", "s2/fechada"})
        fs::create_directory(tmp / pasta);
    for (const char* nome : {"s1/fechada/x.htm", "s2/fechada/y.htm", "s1/a.htm", "s2/b.htm"})
        gravar(tmp / nome, "x");
    // The folders are closed only after their pages are written. The result must hold the two
    // outer pages and neither closed one: a refused folder yields nothing and does not end the
    // search.
    for (const char* pasta : {"s1/fechada", "s2/fechada"})
        fs::permissions(tmp / pasta, fs::perms::none);
    auto achados = buscar_sem_privilegio(tmp.caminho().string());
    if (!achados) GTEST_SKIP() << "no unprivileged user can reach " << tmp.caminho();
    // Sorted because whether s1 or s2 comes first depends on the listing order.
    std::sort(achados->begin(), achados->end());
    EXPECT_EQ(*achados, (std::vector<std::string>{tmp / "s1/a.htm", tmp / "s2/b.htm"}));
}

TEST(BuscaArquivos, AbortarGuardaOQueFoiAchadoEPermiteNovaBusca) {
    TPastaTemporaria tmp;
    for (int i = 0; i < 20; ++i) gravar(tmp / ("p" + std::to_string(i) + ".htm"), "x");
    TBuscaArquivos busca;
    busca.raiz = tmp.caminho().string();
    std::vector<std::string> achados;
    int entradas_depois = -1;
    // The counter starts at -1 and grows only once it is non-negative, which happens only after
    // abortar. The final 0 shows that no further entry was read after the abort.
    busca.ao_ler_entrada = [&] { entradas_depois += entradas_depois >= 0; };
    busca.ao_encontrar = [&](const std::string& a) {
        achados.push_back(a);
        if (achados.size() == 3) {
            busca.abortar();
            entradas_depois = 0;
        }
    };
    EXPECT_TRUE(busca.executar());
    EXPECT_EQ(achados.size(), 3u);
    EXPECT_EQ(entradas_depois, 0);

    achados.clear();
    busca.ao_encontrar = [&](const std::string& a) { achados.push_back(a); };
    // A second executar on the same object finds all 20 pages, so the abort does not carry over
    // into the next search.
    EXPECT_TRUE(busca.executar());
    EXPECT_EQ(achados.size(), 20u);
}

TEST(BuscaArquivos, SegundaBuscaDuranteUmaRecusadaNaHora) {
    TPastaTemporaria tmp;
    gravar(tmp / "a.htm", "x");
    gravar(tmp / "b.htm", "x");
    TBuscaArquivos busca;
    busca.raiz = tmp.caminho().string();
    std::vector<bool> respostas;
    int achados = 0;
    // executar called from inside a callback, while the search is running, returns false both
    // times and leaves the running search to find both pages.
    busca.ao_encontrar = [&](const std::string&) {
        ++achados;
        EXPECT_TRUE(busca.em_execucao());
        respostas.push_back(busca.executar());
    };
    EXPECT_TRUE(busca.executar());
    EXPECT_EQ(achados, 2);
    EXPECT_EQ(respostas, (std::vector<bool>{false, false}));
}

TEST(BuscaArquivos, LigacoesParaPastasNaoSaoSeguidas) {
    TPastaTemporaria tmp;
    fs::create_directory(tmp / "sub");
    gravar(tmp / "sub/a.htm", "x");
    fs::create_directory_symlink(tmp.caminho(), tmp / "sub/volta");
    fs::create_directory_symlink(tmp / "sub", tmp / "atalho");
    fs::create_symlink(tmp / "sub/a.htm", tmp / "ligada.htm");
    fs::create_symlink(tmp / "nao-existe.htm", tmp / "quebrada.htm");
    fs::create_directory(tmp / "pasta.htm");
    ASSERT_EQ(mkfifo((tmp / "fila.htm").c_str(), 0600), 0);
    // The links to folders, volta and atalho, are not entered, so the loop through volta cannot
    // recurse. A link to a page counts as a page. A dangling link, the folder pasta.htm and the
    // FIFO fila.htm do not. The three folders are the root, sub and pasta.htm.
    TResultado r = buscar(tmp.caminho().string());
    std::sort(r.achados.begin(), r.achados.end());
    EXPECT_EQ(r.achados, (std::vector<std::string>{tmp / "ligada.htm", tmp / "sub/a.htm"}));
    EXPECT_EQ(r.pastas.size(), 3u);
}

TEST(BuscaArquivos, ArvoreFundaEPastaGrande) {
    TPastaTemporaria tmp;
    fs::create_directory(tmp / "grande");
    // Odd i gives .htm, so 25000 of the 50000 files are pages. funda adds 200 nested folders, each
    // with a p.htm, which makes 2 + 200 folders counting the root and grande.
    for (int i = 0; i < 50000; ++i)
        gravar(tmp / ("grande/" + std::to_string(i) + (i % 2 ? ".htm" : ".txt")), "");
    std::string funda = tmp / "funda";
    const int niveis = 200;
    for (int i = 0; i < niveis; ++i) {
        fs::create_directory(funda);
        gravar(funda + "/p.htm", "");
        funda += "/d";
    }
    const TResultado r = buscar(tmp.caminho().string());
    EXPECT_EQ(r.achados.size(), 25000u + niveis);
    EXPECT_EQ(r.pastas.size(), 2u + niveis);
    // The deep pages come down the tree one level at a time.
    std::size_t anterior = 0;
    // Each deeper page path is longer than the one above it, so strictly growing lengths show that
    // the shallower pages come first.
    for (const std::string& a : r.achados) {
        if (a.find("/funda/") == std::string::npos) continue;
        EXPECT_GT(a.size(), anterior);
        anterior = a.size();
    }
}

// The batch work's rule, the same for qlmr and the batch dialog: a page without any write
// permission is counted and named, never found; a second search counts afresh.
TEST(BuscaArquivos, PaginasSomenteLeituraContadasENaoAchadas) {
    TPastaTemporaria tmp;
    fs::create_directory(tmp / "sub");
    for (const char* nome : {"a.htm", "b.htm", "sub/c.html"}) gravar(tmp / nome, "x");
    // b.htm is readable by its owner only and sub/c.html by owner and group, so neither has any
    // write bit. somente_leitura is 2 on both runs, so each executar counts afresh rather than
    // adding to the last count.
    fs::permissions(tmp / "b.htm", fs::perms::owner_read);
    fs::permissions(tmp / "sub/c.html", fs::perms::owner_read | fs::perms::group_read);
    TBuscaArquivos busca;
    busca.raiz = tmp.caminho().string();
    busca.pular_somente_leitura = true;
    std::vector<std::string> achados, pulados;
    busca.ao_encontrar = [&](const std::string& a) { achados.push_back(a); };
    busca.ao_pular = [&](const std::string& a) { pulados.push_back(a); };
    for (int vez = 0; vez < 2; ++vez) {
        achados.clear();
        pulados.clear();
        busca.executar();
        EXPECT_EQ(achados, std::vector<std::string>{tmp / "a.htm"});
        std::sort(pulados.begin(), pulados.end());
        EXPECT_EQ(pulados, (std::vector<std::string>{tmp / "b.htm", tmp / "sub/c.html"}));
        EXPECT_EQ(busca.somente_leitura, 2u);
    }
}

}  // namespace
