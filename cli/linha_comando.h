#pragma once
// The command line of qlmr: its subcommands, options and help texts.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "cli/comandos.h"

namespace qlmr::cli {

class TLinhaComando {
  public:
    explicit TLinhaComando(TSaidas saidas);
    // Runs the subcommand that was parsed; returns the exit status.
    int executar();

    CLI::App app;

  private:
    void preparar_paginas(CLI::App* sub, bool com_codigos, bool com_trabalhos);
    void opcao_estilo(CLI::App* sub);
    void opcao_codigos(CLI::App* sub);
    void preparar_estilo();
    void preparar_css();

    TSaidas saidas_;
    TOpcoesPaginas opcoes_;
    std::string arquivo_;
    CLI::App* inserir_ = nullptr;
    CLI::App* restaurar_ = nullptr;
    CLI::App* verificar_ = nullptr;
    CLI::App* estilo_ = nullptr;
    CLI::App* css_ = nullptr;
};

}  // namespace qlmr::cli
