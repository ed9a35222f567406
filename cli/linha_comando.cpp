/*
 * Builds one CLI11 app whose subcommands bind their options to the same members, opcoes_ and
 * arquivo_. Once app has parsed a command line, executar checks which subcommand was parsed and
 * calls its comando_ function with those values. preparar_paginas, opcao_estilo and opcao_codigos
 * are shared, so an option added there appears in every subcommand that calls them.
 */
#include "cli/linha_comando.h"

#include <algorithm>
#include <thread>

#include "cli/textos_ajuda.h"

namespace qlmr::cli {

TLinhaComando::TLinhaComando(TSaidas saidas) : app(descricao_programa(), "qlmr"), saidas_(saidas) {
    app.set_version_flag("--version", std::string("qlmr ") + QLMR_VERSAO);
    // Exactly one subcommand is allowed per run, which lets executar treat anything that is not
    // one of the first four as css.
    app.require_subcommand(1);
    app.footer(rodape_programa());
    // hardware_concurrency may return 0, hence the floor of 1. verificar has no -j, so it always
    // runs with this default.
    opcoes_.trabalhos = std::max(1u, std::thread::hardware_concurrency());

    inserir_ =
        app.add_subcommand("inserir", "Write the style block with the seven codes into pages");
    restaurar_ = app.add_subcommand(
        "restaurar", "Remove the style block of either format, giving back the page");
    verificar_ = app.add_subcommand(
        "verificar", "Tell for each page whether it carries the block, in which format");
    // inserir takes the codes and -j/-v, restaurar takes only -j/-v, and verificar takes neither.
    preparar_paginas(inserir_, true, true);
    inserir_->add_flag("-m,--moderno", opcoes_.moderno,
                       "Write the modern format: one block before </head> that today's "
                       "browsers paint");
    preparar_paginas(restaurar_, false, true);
    preparar_paginas(verificar_, false, false);
    preparar_estilo();
    preparar_css();
}

void TLinhaComando::preparar_paginas(CLI::App* sub, bool com_codigos, bool com_trabalhos) {
    // Every positional argument lands in the one vector.
    sub->add_option("CAMINHO", opcoes_.caminhos,
                    "Page files (any name) or folders searched for *.htm and *.html")
        ->required();
    sub->add_flag("-r,--recursive", opcoes_.subpastas, "Search the subfolders of folders too");
    if (com_codigos) {
        opcao_estilo(sub);
        opcao_codigos(sub);
    }
    if (com_trabalhos) {
        sub->add_option("-j,--jobs", opcoes_.trabalhos, "Pages handled at once (default: cores)")
            ->type_name("N")
            ->check(CLI::Range(1u, 4096u));
        sub->add_flag("-v,--verbose", opcoes_.detalhado,
                      "Name each page with what was done to it, then count each kind");
    }
    sub->footer(rodape_paginas(sub->get_name()));
}

void TLinhaComando::opcao_estilo(CLI::App* sub) {
    sub->add_option("-e,--style", opcoes_.arquivo_estilo, "Take the codes from a style file")
        ->type_name("ESTILO.qlr")
        // What is wrong with a file is told when it is read; an empty name names no file.
        ->check([](const std::string& nome) {
            // An empty string returned by the check means the value is accepted.
            return nome.empty() ? std::string("a style file name can't be empty") : std::string();
        });
}

// One value per -c, so that the pages after it are not taken as more codes.
void TLinhaComando::opcao_codigos(CLI::App* sub) {
    // Each -c appends to opcoes_.codigos, which estilo and css read too.
    sub->add_option("-c,--code", opcoes_.codigos, ajuda_codigo())
        ->type_name("N=TEXTO")
        ->allow_extra_args(false);
}

void TLinhaComando::preparar_estilo() {
    estilo_ = app.add_subcommand("estilo", "Print a style file's codes, after setting those given");
    estilo_->add_option("ESTILO.qlr", arquivo_, "Style file; created by -c when missing")
        ->required();
    opcao_codigos(estilo_);
    estilo_->footer(rodape_estilo());
}

void TLinhaComando::preparar_css() {
    css_ = app.add_subcommand("css", "Print CSS that draws the colours in today's browsers");
    opcao_estilo(css_);
    opcao_codigos(css_);
    css_->footer(rodape_css());
}

int TLinhaComando::executar() {
    if (inserir_->parsed()) return comando_inserir(opcoes_, saidas_);
    if (restaurar_->parsed()) return comando_restaurar(opcoes_, saidas_);
    if (verificar_->parsed()) return comando_verificar(opcoes_, saidas_);
    // estilo takes its file from arquivo_, not from opcoes_.arquivo_estilo.
    if (estilo_->parsed()) return comando_estilo(arquivo_, opcoes_.codigos, saidas_);
    return comando_css(opcoes_.arquivo_estilo, opcoes_.codigos, saidas_);
}

}  // namespace qlmr::cli
