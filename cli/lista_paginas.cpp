#include "cli/lista_paginas.h"

#include <filesystem>
#include <unordered_set>

#include "platform/busca_arquivos.h"

namespace qlmr::cli {

namespace {

class TColetor {
  public:
    TColetor(TListaPaginas& lista, bool pular_somente_leitura, bool evitar_repetidas)
        : lista_(lista),
          pular_somente_leitura_(pular_somente_leitura),
          evitar_repetidas_(evitar_repetidas) {}

    void pagina(const std::string& caminho) {
        if (!evitar_repetidas_ || primeira_vez(caminho)) lista_.paginas.push_back(caminho);
    }

    void pasta(const std::string& caminho, bool subpastas) {
        TBuscaArquivos busca;
        busca.raiz = caminho;
        busca.subpastas = subpastas;
        // The batch dialog searches the same way: read-only pages are counted, not found.
        busca.pular_somente_leitura = pular_somente_leitura_;
        busca.ao_pular = [this](const std::string& arquivo) {
            lista_.somente_leitura.push_back(arquivo);
        };
        busca.ao_encontrar = [this](const std::string& arquivo) { pagina(arquivo); };
        busca.executar();
    }

  private:
    bool primeira_vez(const std::string& caminho) {
        return vistas_.insert(std::filesystem::path(caminho).lexically_normal().string()).second;
    }

    TListaPaginas& lista_;
    bool pular_somente_leitura_;
    // Overlapping arguments must not hand one page to two workers at once. One argument
    // cannot overlap itself, and then the memory of a second copy of the list is saved.
    bool evitar_repetidas_;
    std::unordered_set<std::string> vistas_;
};

}  // namespace

TListaPaginas listar_paginas(const std::vector<std::string>& caminhos, bool subpastas,
                             bool pular_somente_leitura) {
    TListaPaginas lista;
    TColetor coletor(lista, pular_somente_leitura, caminhos.size() > 1);
    for (const std::string& caminho : caminhos) {
        std::error_code erro;
        if (std::filesystem::is_directory(caminho, erro))
            coletor.pasta(caminho, subpastas);
        else
            coletor.pagina(caminho);
    }
    return lista;
}

}  // namespace qlmr::cli
