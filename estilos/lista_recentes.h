#pragma once
// The recent style files: at most four full paths, most recent first.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/armazem_config.h"

namespace qlmr {

inline constexpr const char* secao_lista = "Lista";
inline constexpr std::size_t max_recentes = 4;

class TListaRecentes {
  public:
    // Empty or blank paths are ignored; a path already held (any letter case) moves to the top
    // and keeps its first spelling.
    void adicionar(const std::string& caminho);
    void remover(const std::string& caminho);
    void limpar() { itens_.clear(); }
    const std::vector<std::string>& itens() const { return itens_; }
    std::size_t quantidade() const { return itens_.size(); }

    // Reads H0..H3 from section Lista, stopping at the first absent or empty value.
    void carregar(const TArmazemConfig& armazem);
    // Deletes section Lista, then writes H0.. from the top, leaving out a path that an INI line
    // can't hold. On the per-user store it never throws: see TArmazemConfig::erro_escrita().
    void salvar(TArmazemConfig& armazem) const;

  private:
    std::vector<std::string> itens_;
};

}  // namespace qlmr
