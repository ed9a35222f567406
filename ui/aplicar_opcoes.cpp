/*
 * Applies an editor's colour and line-number options, and can keep them applied when the desktop's
 * palette changes. `aplicar_opcoes` turns each stored colour into a screen colour and hands it to
 * the editor and its highlighter. `aplicar_opcoes_seguindo_sistema` does the same, and also
 * attaches one hidden watcher per editor that repeats the last options on each palette change, so
 * desktop-dependent colours are worked out again.
 */
#include "ui/aplicar_opcoes.h"

#include <QEvent>

#include "ui/cores_sistema.h"
#include "ui/editor/editor_codigo.h"

namespace qlmr {

namespace {

// The highlighting colours in the order of the settings that drive them.
constexpr TAtributoHtml atributos_html[] = {
    TAtributoHtml::e_comercial,          TAtributoHtml::comentario,
    TAtributoHtml::identificador,        TAtributoHtml::palavra_reservada,
    TAtributoHtml::palavra_desconhecida, TAtributoHtml::valor,
};
// These fill `opcoes.cores[8]` and `[9]`, while the HTML list fills `[2]` to `[7]`, so `cores`
// must hold at least ten entries.
constexpr TAtributoCss atributos_css[] = {TAtributoCss::propriedade_indefinida,
                                          TAtributoCss::valor_cor};

// Re-applies the last options when the desktop's colours change.
class TVigiaPaleta : public QObject {
  public:
    // Parented to the editor, so the watcher is deleted along with it.
    TVigiaPaleta(TEditorCodigo& editor, const TOpcoesEditor& opcoes)
        : QObject(&editor), editor_(editor), opcoes_(opcoes) {
        // The fixed name is how `aplicar_opcoes_seguindo_sistema` finds an existing watcher
        // instead of adding a second one.
        setObjectName(nome);
    }
    static constexpr const char* nome = "vigia_paleta_opcoes";
    void trocar(const TOpcoesEditor& opcoes) { opcoes_ = opcoes; }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // `aplicando_` stops the loop that would start if applying the options raised another
        // palette change on the editor.
        if (alvo == &editor_ &&
            (evento->type() == QEvent::PaletteChange ||
             evento->type() == QEvent::ApplicationPaletteChange) &&
            !aplicando_) {
            aplicando_ = true;
            aplicar_opcoes(editor_, opcoes_);
            aplicando_ = false;
        }
        // Returning false lets the editor handle the event as usual.
        return false;
    }

  private:
    TEditorCodigo& editor_;
    TOpcoesEditor opcoes_;
    bool aplicando_ = false;
};

}  // namespace

void aplicar_opcoes(TEditorCodigo& editor, const TOpcoesEditor& opcoes) {
    editor.definir_cor_fundo(cor_tela(opcoes.cores[0]));
    editor.definir_cor_linha_ativa(cor_tela(opcoes.cores[1]));
    // Without a main highlighter, only the background, active line and numbering settings are
    // applied.
    if (TRealceHtml* realce = editor.formatacao_principal) {
        for (std::size_t i = 0; i < std::size(atributos_html); ++i)
            realce->definir_cor(atributos_html[i], cor_tela(opcoes.cores[2 + i]));
        for (std::size_t i = 0; i < std::size(atributos_css); ++i)
            realce->definir_cor(atributos_css[i], cor_tela(opcoes.cores[8 + i]));
    }
    editor.definir_numeros_linhas(opcoes.numero_linhas);
    editor.definir_inicio_zero(opcoes.zeros);
}

void aplicar_opcoes_seguindo_sistema(TEditorCodigo& editor, const TOpcoesEditor& opcoes) {
    // Looks only at direct children, where the watcher's constructor puts it.
    auto* vigia = static_cast<TVigiaPaleta*>(
        editor.findChild<QObject*>(TVigiaPaleta::nome, Qt::FindDirectChildrenOnly));
    if (vigia) {
        vigia->trocar(opcoes);
    } else {
        vigia = new TVigiaPaleta(editor, opcoes);
        editor.installEventFilter(vigia);
    }
    // Applied now as well, since the watcher acts only on later palette changes.
    aplicar_opcoes(editor, opcoes);
}

}  // namespace qlmr
