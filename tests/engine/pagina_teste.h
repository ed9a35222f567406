#pragma once
// Small pages for the style block tests, and a display that records what it was asked.
#include <string>
#include <vector>

#include "comum/pasta_temporaria.h"
#include "engine/bloco_estilo.h"
#include "engine/exibicao.h"
#include "engine/linhas_pagina.h"

namespace qlmr::teste {

inline std::string com_crlf(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const auto& linha : linhas) texto += linha + "\r\n";
    return texto;
}

inline std::vector<std::string> linhas_do_arquivo(const std::string& caminho) {
    const std::string bytes = ler(caminho);
    auto vistas = dividir_linhas(bytes);
    return {vistas.begin(), vistas.end()};
}

inline std::vector<std::string> corpo(int quantas) {
    std::vector<std::string> linhas;
    for (int i = 0; i < quantas; ++i) linhas.push_back("<p>linha " + std::to_string(i) + "</p>");
    return linhas;
}

inline TCoresBarra cores_de(const std::string& base) {
    TCoresBarra cores;
    for (int i = 0; i < total_slots; ++i) cores[i] = base + std::to_string(i + 1);
    return cores;
}

// Each call as "navegar <path>" or "editor <path>", with what the page held at that moment.
class TExibicaoGravada : public TExibicao {
  public:
    void navegar(const std::string& pagina) override { chamadas.push_back("navegar " + pagina); }
    void recarregar_editor(const std::string& pagina) override {
        chamadas.push_back("editor " + pagina);
        texto_editor = ler(pagina);
    }
    std::vector<std::string> chamadas;
    std::string texto_editor;
};

}  // namespace qlmr::teste
