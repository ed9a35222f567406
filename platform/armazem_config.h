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

// A key whose value could not be read and got its default back.
struct TChaveRedefinida {
    std::string secao;
    std::string chave;
    bool operator==(const TChaveRedefinida&) const = default;
};

// Why the per-user store could not be written: the file, and the system's reason.
struct TErroEscrita {
    std::string caminho;
    std::string motivo;
};

class TArmazemConfig {
  public:
    // Point the store at an INI file; ".INI" is added to a name without extension.
    void usar_arquivo_ini(const std::string& caminho);
    // Point the store at the per-user store. Its writes never throw for the file: the program
    // goes on with what it holds in memory, and the first failure is kept in erro_escrita().
    void usar_usuario();
    const std::string& caminho() const { return caminho_; }

    // When on, every value written is encoded and every value read is decoded.
    bool codificar = false;
    std::uint16_t chave = ajustes::chave_codificacao;

    // Absent key or file: nullopt. With `codificar`, a value that is not an encoding (written by
    // hand) reads as the plain text it is.
    std::optional<std::string> ler(const std::string& secao, const std::string& chave_nome) const;
    std::string ler_texto(const std::string& secao, const std::string& chave_nome,
                          const std::string& padrao = "") const;

    // INI file: throws std::runtime_error "Unable to write to %s". Per-user store: a failure of
    // the file is kept in erro_escrita() and the write skipped; only a name or value that an INI
    // line can't hold throws "Failed to set data for '%s'".
    void escrever_texto(const std::string& secao, const std::string& chave_nome,
                        const std::string& valor);
    void apagar_secao(const std::string& secao);

    // Several keys of one section in a single replacement of the file: all are written or none.
    using TValores = std::vector<std::pair<std::string, std::string>>;
    void escrever_textos(const std::string& secao, const TValores& valores);
    // Deletes the section and writes `valores` as its new keys, in a single replacement.
    void trocar_secao(const std::string& secao, const TValores& valores);

    // Writes `padrao` over a value that could not be read, and notes the key.
    void redefinir(const std::string& secao, const std::string& chave_nome,
                   const std::string& padrao);
    // Keys given their default back since the store was pointed at this file, each once.
    const std::vector<TChaveRedefinida>& chaves_redefinidas() const { return redefinidas_; }
    // The first write of the per-user store that failed; later failures are not noted again.
    const std::optional<TErroEscrita>& erro_escrita() const { return erro_escrita_; }

  private:
    void apontar(std::string caminho, bool usuario);
    void gravar_secao(const std::string& secao, const TValores& valores, bool apagar_antes);

    std::string caminho_;
    bool usuario_ = false;
    std::vector<TChaveRedefinida> redefinidas_;
    std::optional<TErroEscrita> erro_escrita_;
};

// Path of the per-user store file.
std::string caminho_config_usuario();
// Per-user data folder ($XDG_DATA_HOME/QLMR/), with a trailing "/".
std::string pasta_dados_usuario();

}  // namespace qlmr
