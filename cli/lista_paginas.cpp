#include "cli/lista_paginas.h"

#include <filesystem>
#include <unordered_set>

#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"

namespace qlmr::cli {

namespace {

class TColetor {
  public:
    TColetor(TListaPaginas& lista, bool pular_somente_leitura)
        : lista_(lista), pular_somente_leitura_(pular_somente_leitura) {}

    void pagina(const std::string& caminho) {
        const std::string chave = std::filesystem::path(caminho).lexically_normal().string();
        if (vistas_.insert(chave).second) lista_.paginas.push_back(caminho);
    }

    void pasta(const std::string& caminho, bool subpastas) {
        TBuscaArquivos busca;
        busca.raiz = caminho;
        busca.subpastas = subpastas;
        busca.ao_encontrar = [this](const std::string& arquivo) { achado(arquivo); };
        busca.executar();
    }

  private:
    void achado(const std::string& arquivo) {
        if (pular_somente_leitura_ && somente_leitura(arquivo))
            ++lista_.somente_leitura;
        else
            pagina(arquivo);
    }

    TListaPaginas& lista_;
    bool pular_somente_leitura_;
    // Overlapping arguments must not hand one page to two workers at once.
    std::unordered_set<std::string> vistas_;
};

}  // namespace

TListaPaginas listar_paginas(const std::vector<std::string>& caminhos, bool subpastas,
                             bool pular_somente_leitura) {
    TListaPaginas lista;
    TColetor coletor(lista, pular_somente_leitura);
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
