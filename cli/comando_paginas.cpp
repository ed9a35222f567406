// inserir, restaurar and verificar: one engine operation over every page of a run.
#include <array>
#include <atomic>
#include <functional>
#include <ostream>
#include <system_error>

#include "cli/codigos_linha.h"
#include "cli/comandos.h"
#include "cli/erro_uso.h"
#include "cli/execucao_ordenada.h"
#include "cli/lista_paginas.h"
#include "engine/bloco_estilo.h"
#include "engine/erros.h"
#include "engine/formato_pagina.h"
#include "platform/arquivos.h"

namespace qlmr::cli {

namespace {

// What was done to one page: named per page, and counted at the end of a run with -v.
enum class TFeito {
    escrita,
    inalterada,
    restaurada,
    com_bloco_moderno,
    com_bloco_classico,
    sem_bloco,
    somente_leitura,
    falha
};

struct TNomeFeito {
    const char* na_linha;
    const char* na_contagem;
};

constexpr TNomeFeito nomes_feito[] = {
    {"written", "written"},
    {"unchanged", "unchanged"},
    {"restored", "restored"},
    {"has the block (modern)", "with the modern block"},
    {"has the block (classic)", "with the classic block"},
    {"no block", "without a block"},
    {"skipped as read-only", "skipped as read-only"},
    {"failed", "failed"},
};
constexpr std::size_t total_feitos = std::size(nomes_feito);

std::size_t indice(TFeito feito) { return static_cast<std::size_t>(feito); }

std::string linha_feito(const std::string& pagina, TFeito feito) {
    return pagina + ": " + nomes_feito[indice(feito)].na_linha + "\n";
}

// Workers count as they finish, so nothing else needs to travel with their results.
class TContagem {
  public:
    void somar(TFeito feito) { ++contas_[indice(feito)]; }

    // "3 written, 1 failed": each kind that happened, in a fixed order.
    std::string texto() const {
        std::string texto;
        for (std::size_t i = 0; i < total_feitos; ++i)
            if (const std::size_t n = contas_[i])
                texto += (texto.empty() ? "" : ", ") + std::to_string(n) + " " +
                         nomes_feito[i].na_contagem;
        return (texto.empty() ? "0 pages" : texto) + "\n";
    }

  private:
    std::array<std::atomic<std::size_t>, total_feitos> contas_{};
};

struct TRelatos {
    bool por_pagina = false;
    bool contagem = false;
};

TRelatos relatos_de(const TOpcoesPaginas& opcoes) { return {opcoes.detalhado, opcoes.detalhado}; }

// What one page does; failures are thrown with the engine's texts.
using TAcaoPagina = std::function<TFeito(const std::string& pagina)>;

TResultado tratar_pagina(const std::string& pagina, const TAcaoPagina& acao, bool por_pagina,
                         TContagem& contagem) {
    try {
        const TFeito feito = acao(pagina);
        contagem.somar(feito);
        return {false, por_pagina ? linha_feito(pagina, feito) : std::string(), {}};
    } catch (const std::exception& e) {
        contagem.somar(TFeito::falha);
        return {true, {}, "qlmr: " + pagina + ": " + e.what() + "\n"};
    }
}

void relatar_lista(const TListaPaginas& lista, bool por_pagina, TContagem& contagem,
                   TSaidas saidas) {
    for (const std::string& pagina : lista.somente_leitura) {
        contagem.somar(TFeito::somente_leitura);
        if (por_pagina) saidas.saida << linha_feito(pagina, TFeito::somente_leitura);
    }
    saidas.saida.flush();
    if (!lista.somente_leitura.empty())
        saidas.erros << "qlmr: " << lista.somente_leitura.size()
                     << " read-only page(s) skipped in the searched folders\n";
    if (lista.paginas.empty()) saidas.erros << "qlmr: no pages found\n";
}

int percorrer_paginas(const TOpcoesPaginas& opcoes, bool pular_somente_leitura, TRelatos relatos,
                      TSaidas saidas, const TAcaoPagina& acao) {
    const TListaPaginas lista =
        listar_paginas(opcoes.caminhos, opcoes.subpastas, pular_somente_leitura);
    TContagem contagem;
    relatar_lista(lista, relatos.por_pagina, contagem, saidas);
    bool alguma_falhou = false;
    executar_em_ordem(
        lista.paginas.size(), opcoes.trabalhos,
        [&](std::size_t i) {
            return tratar_pagina(lista.paginas[i], acao, relatos.por_pagina, contagem);
        },
        [&](const TResultado& resultado) {
            saidas.saida << resultado.saida;
            // A terminal shows both streams: keep an error after the lines that came before it.
            if (!resultado.erros.empty()) saidas.saida.flush();
            saidas.erros << resultado.erros;
            alguma_falhou = alguma_falhou || resultado.falhou;
        });
    if (relatos.contagem) saidas.saida << contagem.texto();
    saidas.saida.flush();
    return alguma_falhou ? saida_falha : saida_ok;
}

// The marker test answers "no" for a page it cannot read; a user asking about a missing page
// must hear that it is missing.
void exigir_leitura(const std::string& pagina) {
    if (const int erro = erro_leitura(pagina))
        throw erro_arquivo(texto_erro_abrir(pagina, std::generic_category().message(erro)));
}

// One line at the end of the run, after the pages' own lines.
void avisar_doctypes(std::size_t quantas, std::ostream& erros) {
    if (quantas == 0) return;
    erros << "qlmr: warning: " << quantas
          << " page(s) began with a DOCTYPE that the classic marker line now hides, so browsers "
             "show them in quirks mode; --moderno (-m) writes the modern format, which keeps it\n";
}

}  // namespace

int comando_inserir(const TOpcoesPaginas& opcoes, TSaidas saidas) {
    // Without either, every page would get seven empty declarations.
    if (opcoes.arquivo_estilo.empty() && opcoes.codigos.empty())
        throw erro_uso("inserir needs the codes: a style file (-e), codes (-c), or both");
    const TCoresBarra cores = codigos_da_linha(opcoes.arquivo_estilo, opcoes.codigos);
    avisar_codigos_invalidos(cores, saidas.erros);
    const TFormato formato = opcoes.moderno ? TFormato::moderno : TFormato::classico;
    std::atomic<std::size_t> doctypes_escondidos = 0;
    const int codigo =
        percorrer_paginas(opcoes, true, relatos_de(opcoes), saidas, [&](const std::string& pagina) {
            // Asked before the marker line goes on top of the page and hides what was there.
            const bool doctype = formato == TFormato::classico && pagina_com_doctype(pagina);
            if (!gerar_estilos(pagina, cores, nullptr, formato)) return TFeito::inalterada;
            if (doctype) ++doctypes_escondidos;
            return TFeito::escrita;
        });
    avisar_doctypes(doctypes_escondidos, saidas.erros);
    return codigo;
}

int comando_restaurar(const TOpcoesPaginas& opcoes, TSaidas saidas) {
    return percorrer_paginas(
        opcoes, true, relatos_de(opcoes), saidas, [](const std::string& pagina) {
            return restaurar_pagina(pagina) ? TFeito::restaurada : TFeito::sem_bloco;
        });
}

// Reading needs no write permission, so read-only pages are reported like the others.
int comando_verificar(const TOpcoesPaginas& opcoes, TSaidas saidas) {
    return percorrer_paginas(opcoes, false, {true, false}, saidas, [](const std::string& pagina) {
        exigir_leitura(pagina);
        const auto formato = formato_pagina(pagina);
        if (!formato) return TFeito::sem_bloco;
        return *formato == TFormato::moderno ? TFeito::com_bloco_moderno
                                             : TFeito::com_bloco_classico;
    });
}

}  // namespace qlmr::cli
