/*
 * Keeps the editor options in one per-user store reached through armazem_opcoes, and runs the
 * three option commands against it. verificar_cores writes missing defaults, applies the options
 * and warns once about unreadable or unwritable settings. config shows the dialog and points
 * form_config at it for exactly as long as the dialog exists. inserir_opcao, reached from the
 * callback after OK, reads the dialog through form_config, stores its values and applies them, so
 * it acts only while config's dialog is open.
 */
#include "ui/comandos/comandos_opcoes.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>

#include "estilos/opcoes_editor.h"
#include "ui/base/caminho_nativo.h"
#include "ui/base/dialogos.h"
#include "ui/editor/aplicar_opcoes.h"
#include "ui/editor/editor_codigo.h"
#include "ui/formularios/frm_config.h"

namespace qlmr {

// Set only during configExecute and null at any other time.
Tform_config* form_config = nullptr;

namespace {

void aplicar_guardadas(TEditorCodigo& editor) {
    aplicar_opcoes_seguindo_sistema(editor, ler_opcoes(armazem_opcoes()));
}

// Turns each redefined key into "section/key" and joins them with commas. For example, {a, b} and
// {c, d} become "a/b, c/d".
QString chaves_em_texto(const std::vector<TChaveRedefinida>& chaves) {
    QStringList nomes;
    for (const TChaveRedefinida& c : chaves)
        nomes << QString::fromStdString(c.secao + "/" + c.chave);
    return nomes.join(QStringLiteral(", "));
}

// Run at start-up only: a damaged or unwritable settings file costs one message, not one per
// write.
void avisar_configuracoes(QWidget* pai, const TArmazemConfig& armazem) {
    const QString arquivo = caminho_qt(armazem.caminho());
    QStringList avisos;
    if (!armazem.chaves_redefinidas().empty())
        avisos << QCoreApplication::translate("qlmr::TComandosOpcoes",
                                              "Valores ilegíveis em %1 voltaram ao padrão: %2.")
                      .arg(arquivo, chaves_em_texto(armazem.chaves_redefinidas()));
    if (const auto& erro = armazem.erro_escrita())
        avisos << QCoreApplication::translate(
                      "qlmr::TComandosOpcoes",
                      "As configurações não podem ser gravadas em %1 (%2). O programa continua "
                      "com os valores padrão e não guardará as alterações.")
                      .arg(caminho_qt(erro->caminho), QString::fromStdString(erro->motivo));
    if (avisos.isEmpty()) return;
    dialogos::mensagem(pai, avisos.join(u'\n'), QStringLiteral("Quilmaro Profissional"),
                       QMessageBox::Warning);
}

}  // namespace

// A function-local static that is built on the first call and shared by every caller afterwards.
TArmazemConfig& armazem_opcoes() {
    static TArmazemConfig armazem;
    return armazem;
}

void verificar_coresExecute(TEditorCodigo& editor) {
    completar_opcoes(armazem_opcoes());
    aplicar_guardadas(editor);
    avisar_configuracoes(editor.window(), armazem_opcoes());
}

void configExecute(QWidget* pai, const std::function<void()>& inserir_opcao) {
    Tform_config dialogo(pai);
    form_config = &dialogo;
    // The guard clears form_config on every way out of this function, including an exception from
    // FormShow or from the modal loop.
    const auto fechar = qScopeGuard([] { form_config = nullptr; });
    dialogo.FormShow(armazem_opcoes());
    // inserir_opcao runs before `dialogo` is destroyed, so form_config still points at a live
    // dialog when inserir_opcaoExecute reads it.
    if (dialogos::executar_modal(dialogo) == QDialog::Accepted) inserir_opcao();
}

void inserir_opcaoExecute(TEditorCodigo& editor) {
    if (!form_config) return;
    gravar_opcoes(armazem_opcoes(), form_config->opcoes());
    aplicar_guardadas(editor);
}

}  // namespace qlmr
