#pragma once
// The editor options commands on their own, so that they work on any source editor:
// `verificar_cores`, `config` and `inserir_opcao`.
#include <QWidget>
#include <functional>

#include "platform/armazem_config.h"

namespace qlmr {

class TEditorCodigo;

// The store the options live in (the per-user store, values encoded).
TArmazemConfig& armazem_opcoes();

// Writes every missing setting with its default, then applies all of them.
void verificar_coresExecute(TEditorCodigo& editor);
// Shows the options dialog; after OK runs `inserir_opcao` (which reads the still open dialog).
void configExecute(QWidget* pai, const std::function<void()>& inserir_opcao);
// Stores the open dialog's values and applies them; does nothing without an open dialog.
void inserir_opcaoExecute(TEditorCodigo& editor);

}  // namespace qlmr
