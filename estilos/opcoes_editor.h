#pragma once
// The twelve source editor settings kept in the per-user store, section Config: ten colours and
// two flags, each with its default, read with defaults and written as the options dialog says.
#include <array>
#include <cstddef>

#include "engine/cores.h"
#include "platform/armazem_config.h"

namespace qlmr {

inline constexpr const char* secao_config = "Config";
inline constexpr std::size_t total_cores_editor = 10;

struct TAjusteCor {
    const char* chave;
    TCor padrao;
    const char* rotulo;  // the label beside the colour button
};

// In table order: FundoEditor, CorLinhaAtiva, then the eight highlighting colours.
extern const std::array<TAjusteCor, total_cores_editor> ajustes_cor_editor;

inline constexpr const char* chave_numero_linhas = "NumeroLinhas";
inline constexpr const char* chave_zeros = "Zeros";

struct TOpcoesEditor {
    std::array<TCor, total_cores_editor> cores{};
    bool numero_linhas = true;
    bool zeros = false;
};

// Points the store at the per-user store with the keyed encoding, as the settings need.
void preparar_armazem_opcoes(TArmazemConfig& armazem);

// Writes the default of every setting that is missing; leaves the others as they are. A value
// that is not a colour gets its default back and is noted in the store's chaves_redefinidas().
// Never throws for the file or its contents: see TArmazemConfig::erro_escrita().
void completar_opcoes(TArmazemConfig& armazem);

// An absent colour reads as clDefault, a value that is not a colour as the setting's default;
// a flag is on unless its text is "0". A value written by hand without the encoding is read as
// the plain text it is.
TOpcoesEditor ler_opcoes(TArmazemConfig& armazem);

void gravar_opcoes(TArmazemConfig& armazem, const TOpcoesEditor& opcoes);

}  // namespace qlmr
