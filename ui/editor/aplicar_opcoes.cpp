/*
 * Puts a TOpcoesEditor on the source editor: background, active-line colour, highlighter colours,
 * line numbers and zero-based numbering. aplicar_opcoes_seguindo_sistema also keeps a single
 * palette watcher per editor, found by its object name. The watcher applies the latest options
 * again whenever the editor's or the application's palette changes, so colours given by cor_tela
 * can follow the desktop.
 */
#include "ui/editor/aplicar_opcoes.h"

#include <QEvent>

#include "ui/base/cores_sistema.h"
#include "ui/editor/editor_codigo.h"

namespace qlmr {

namespace {

// Re-applies the last options when the desktop's colours change.
class TVigiaPaleta : public QObject {
  public:
    TVigiaPaleta(TEditorCodigo& editor, const TOpcoesEditor& opcoes)
        : QObject(&editor), editor_(editor), opcoes_(opcoes) {
        setObjectName(nome);
    }
    static constexpr const char* nome = "vigia_paleta_opcoes";
    void trocar(const TOpcoesEditor& opcoes) { opcoes_ = opcoes; }

  protected:
    // aplicar_opcoes calls setPalette through definir_cor_fundo, and that sends the editor a new
    // PaletteChange. The aplicando_ flag stops this re-entry. Returning false lets the editor
    // still handle the event itself.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (alvo == &editor_ &&
            (evento->type() == QEvent::PaletteChange ||
             evento->type() == QEvent::ApplicationPaletteChange) &&
            !aplicando_) {
            aplicando_ = true;
            aplicar_opcoes(editor_, opcoes_);
            aplicando_ = false;
        }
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
    if (TRealceHtml* realce = editor.formatacao_principal) {
        // cores[0] is the background and cores[1] the active line. From primeiro_ajuste_realce
        // onward, the entries run through the HTML attributes in order and then straight on
        // through the CSS attributes.
        std::size_t ajuste = primeiro_ajuste_realce;
        for (TAtributoHtml atributo : atributos_html_opcoes)
            realce->definir_cor(atributo, cor_tela(opcoes.cores[ajuste++]));
        for (TAtributoCss atributo : atributos_css_opcoes)
            realce->definir_cor(atributo, cor_tela(opcoes.cores[ajuste++]));
    }
    editor.definir_numeros_linhas(opcoes.numero_linhas);
    editor.definir_inicio_zero(opcoes.zeros);
}

void aplicar_opcoes_seguindo_sistema(TEditorCodigo& editor, const TOpcoesEditor& opcoes) {
    // Only TVigiaPaleta sets this object name, so a child that is found is cast to it. A repeat
    // call swaps in the new options instead of adding a second filter.
    auto* vigia = static_cast<TVigiaPaleta*>(
        editor.findChild<QObject*>(TVigiaPaleta::nome, Qt::FindDirectChildrenOnly));
    if (vigia) {
        vigia->trocar(opcoes);
    } else {
        vigia = new TVigiaPaleta(editor, opcoes);
        editor.installEventFilter(vigia);
    }
    aplicar_opcoes(editor, opcoes);
}

}  // namespace qlmr
