#pragma once
// Puts the stored editor options on the source editor, and keeps system colours following the
// desktop when its palette changes.
#include "estilos/opcoes_editor.h"

namespace qlmr {

class TEditorCodigo;

void aplicar_opcoes(TEditorCodigo& editor, const TOpcoesEditor& opcoes);

// Applies the options now and again whenever the editor's palette changes.
void aplicar_opcoes_seguindo_sistema(TEditorCodigo& editor, const TOpcoesEditor& opcoes);

}  // namespace qlmr
