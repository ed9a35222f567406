#include "estilos/lista_recentes.h"

#include <algorithm>

#include "platform/texto_ini.h"

namespace qlmr {

namespace {

char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool mesmo_caminho(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return minuscula(x) == minuscula(y);
           });
}

bool em_branco(const std::string& caminho) {
    return caminho.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

std::string nome_entrada(std::size_t posicao) { return "H" + std::to_string(posicao); }

}  // namespace

void TListaRecentes::adicionar(const std::string& caminho) {
    if (em_branco(caminho)) return;
    auto achado = std::find_if(itens_.begin(), itens_.end(), [&](const std::string& item) {
        return mesmo_caminho(item, caminho);
    });
    if (achado != itens_.end()) {
        std::rotate(itens_.begin(), achado, achado + 1);
        return;
    }
    itens_.insert(itens_.begin(), caminho);
    if (itens_.size() > max_recentes) itens_.resize(max_recentes);
}

void TListaRecentes::remover(const std::string& caminho) {
    std::erase_if(itens_, [&](const std::string& item) { return mesmo_caminho(item, caminho); });
}

void TListaRecentes::carregar(const TArmazemConfig& armazem) {
    itens_.clear();
    for (std::size_t i = 0; i < max_recentes; ++i) {
        const std::string caminho = armazem.ler_texto(secao_lista, nome_entrada(i));
        if (caminho.empty()) break;
        // A hand-edited store may repeat a path; the list still holds each path once.
        const bool repetido =
            std::any_of(itens_.begin(), itens_.end(),
                        [&](const std::string& item) { return mesmo_caminho(item, caminho); });
        if (!repetido && !em_branco(caminho)) itens_.push_back(caminho);
    }
}

// Deleting the old section and writing the new one is a single replacement of the file, so
// the list on disk is never caught half written.
void TListaRecentes::salvar(TArmazemConfig& armazem) const {
    TArmazemConfig::TValores valores;
    for (const auto& caminho : itens_) {
        // A path with a line break in its name can't be one INI value: it is not kept.
        if (ini::valor_aceito(caminho)) valores.emplace_back(nome_entrada(valores.size()), caminho);
    }
    armazem.trocar_secao(secao_lista, valores);
}

}  // namespace qlmr
