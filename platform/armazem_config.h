#pragma once
// The settings store: named text values in sections, kept in an INI file at a path or in the
// per-user store ($XDG_CONFIG_HOME/QLMR/QLMR.ini). Names match without regard to case; a write
// changes only the keys written and keeps every other line of the file as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ajustes_programa.h"

namespace qlmr {

class TArmazemConfig {
  public:
    // Point the store at an INI file; ".INI" is added to a name without extension.
    void usar_arquivo_ini(const std::string& caminho);
    // Point the store at the per-user store.
    void usar_usuario();
    const std::string& caminho() const { return caminho_; }

    // When on, every value written is encoded and every value read is decoded.
    bool codificar = false;
    std::uint16_t chave = ajustes::chave_codificacao;

    // Absent key or file: nullopt. Throws erro_conversao for a value that doesn't decode.
    std::optional<std::string> ler(const std::string& secao, const std::string& chave_nome) const;
    std::string ler_texto(const std::string& secao, const std::string& chave_nome,
                          const std::string& padrao = "") const;

    // Throws std::runtime_error "Unable to write to %s" (INI file) or
    // "Failed to set data for '%s'" (per-user store).
    void escrever_texto(const std::string& secao, const std::string& chave_nome,
                        const std::string& valor);
    void apagar_secao(const std::string& secao);

    // Several keys of one section in a single replacement of the file: all are written or none.
    using TValores = std::vector<std::pair<std::string, std::string>>;
    void escrever_textos(const std::string& secao, const TValores& valores);
    // Deletes the section and writes `valores` as its new keys, in a single replacement.
    void trocar_secao(const std::string& secao, const TValores& valores);

  private:
    void gravar_secao(const std::string& secao, const TValores& valores, bool apagar_antes);

    std::string caminho_;
    bool usuario_ = false;
};

// Path of the per-user store file.
std::string caminho_config_usuario();
// Per-user data folder ($XDG_DATA_HOME/QLMR/), with a trailing "/".
std::string pasta_dados_usuario();

}  // namespace qlmr
