#include "ui/comandos/comandos_opcoes.h"

#include <QScopeGuard>

#include "estilos/opcoes_editor.h"
#include "ui/base/dialogos.h"
#include "ui/editor/aplicar_opcoes.h"
#include "ui/formularios/frm_config.h"

namespace qlmr {

Tform_config* form_config = nullptr;

namespace {

void aplicar_guardadas(TEditorCodigo& editor) {
    aplicar_opcoes_seguindo_sistema(editor, ler_opcoes(armazem_opcoes()));
}

}  // namespace

TArmazemConfig& armazem_opcoes() {
    static TArmazemConfig armazem;
    return armazem;
}

void verificar_coresExecute(TEditorCodigo& editor) {
    completar_opcoes(armazem_opcoes());
    aplicar_guardadas(editor);
}

void configExecute(QWidget* pai, const std::function<void()>& inserir_opcao) {
    Tform_config dialogo(pai);
    form_config = &dialogo;
    const auto fechar = qScopeGuard([] { form_config = nullptr; });
    dialogo.FormShow(armazem_opcoes());
    if (dialogos::executar_modal(dialogo) == QDialog::Accepted) inserir_opcao();
}

void inserir_opcaoExecute(TEditorCodigo& editor) {
    if (!form_config) return;
    gravar_opcoes(armazem_opcoes(), form_config->opcoes());
    aplicar_guardadas(editor);
}

}  // namespace qlmr
