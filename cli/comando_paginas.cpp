// inserir, restaurar and verificar: one engine operation over every page of a run.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>

#include "cli/codigos_linha.h"
#include "cli/comandos.h"
#include "cli/erro_uso.h"
#include "cli/execucao_ordenada.h"
#include "cli/lista_paginas.h"
#include "engine/bloco_estilo.h"
#include "engine/erros.h"

namespace qlmr::cli {

namespace {

// What one page gives on stdout; failures are thrown with the engine's texts.
using TAcaoPagina = std::function<std::string(const std::string& pagina)>;

TResultado tratar_pagina(const std::string& pagina, const TAcaoPagina& acao) {
    try {
        return {false, acao(pagina), {}};
    } catch (const std::exception& e) {
        return {true, {}, "qlmr: " + pagina + ": " + e.what() + "\n"};
    }
}

void relatar_lista(const TListaPaginas& lista) {
    if (lista.somente_leitura > 0)
        std::cerr << "qlmr: " << lista.somente_leitura
                  << " read-only page(s) skipped in the searched folders\n";
    if (lista.paginas.empty()) std::cerr << "qlmr: no pages found\n";
}

int percorrer_paginas(const TOpcoesPaginas& opcoes, bool pular_somente_leitura,
                      const TAcaoPagina& acao) {
    const TListaPaginas lista =
        listar_paginas(opcoes.caminhos, opcoes.subpastas, pular_somente_leitura);
    relatar_lista(lista);
    bool alguma_falhou = false;
    executar_em_ordem(
        lista.paginas.size(), opcoes.trabalhos,
        [&](std::size_t i) { return tratar_pagina(lista.paginas[i], acao); },
        [&](const TResultado& resultado) {
            std::cout << resultado.saida;
            // A terminal shows both streams: keep an error after the lines that came before it.
            if (!resultado.erros.empty()) std::cout.flush();
            std::cerr << resultado.erros;
            alguma_falhou = alguma_falhou || resultado.falhou;
        });
    std::cout.flush();
    return alguma_falhou ? saida_falha : saida_ok;
}

std::string relato(bool detalhado, const std::string& pagina, const char* feito) {
    return detalhado ? pagina + ": " + feito + "\n" : std::string();
}

// The marker test answers "no" for a page it cannot read; a user asking about a missing page
// must hear that it is missing.
void exigir_leitura(const std::string& pagina) {
    const int arquivo = ::open(pagina.c_str(), O_RDONLY | O_CLOEXEC);
    if (arquivo < 0) throw erro_arquivo(texto_erro_abrir(pagina, std::strerror(errno)));
    ::close(arquivo);
}

}  // namespace

int comando_inserir(const TOpcoesPaginas& opcoes) {
    const TCoresBarra cores = codigos_da_linha(opcoes.arquivo_estilo, opcoes.codigos);
    avisar_codigos_invalidos(cores, std::cerr);
    return percorrer_paginas(opcoes, true, [&](const std::string& pagina) {
        gerar_estilos(pagina, cores);
        return relato(opcoes.detalhado, pagina, "block written");
    });
}

int comando_restaurar(const TOpcoesPaginas& opcoes) {
    return percorrer_paginas(opcoes, true, [&](const std::string& pagina) {
        restaurar_pagina(pagina);
        return relato(opcoes.detalhado, pagina, "restored");
    });
}

// Reading needs no write permission, so read-only pages are reported like the others.
int comando_verificar(const TOpcoesPaginas& opcoes) {
    return percorrer_paginas(opcoes, false, [](const std::string& pagina) {
        exigir_leitura(pagina);
        return pagina + (pagina_gerada(pagina) ? ": has the block\n" : ": no block\n");
    });
}

}  // namespace qlmr::cli
