#pragma once
// The page format the user chose in the window ("Formato Moderno"), kept in the per-user store,
// section Config, encoded as the other settings there: key FormatoModerno, "1" or "0".
#include "engine/formato_pagina.h"
#include "platform/armazem_config.h"

namespace qlmr {

inline constexpr const char* chave_formato_moderno = "FormatoModerno";

// Modern only for "1"; absent, any other text or a value that doesn't decode read as classic,
// the format every page had before the choice existed.
TFormato ler_formato_escolhido(TArmazemConfig& armazem);

void gravar_formato_escolhido(TArmazemConfig& armazem, TFormato formato);

}  // namespace qlmr
