#pragma once
// What the style file commands need from the main window, and nothing more.
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace qlmr {

class TListaAcoes;
class TPainelCores;
class TExibicao;

class TJanelaEstilos {
  public:
    virtual ~TJanelaEstilos() = default;

    virtual TListaAcoes& acoes() = 0;
    // Any of the window's items by object name ("b_salvar", ...), or nullptr.
    virtual QAction* item(const QString& nome) const = 0;
    // "Reabrir Estilos": recent entries go before its fixed entry `limpar_lista`.
    virtual QMenu& menu_reabrir() = 0;
    virtual TPainelCores& painel() = 0;
    // The parent of the messages.
    virtual QWidget* widget() = 0;

    // The current style file (empty: none); setting it also sets the window title.
    virtual QString arquivo_estilo() const = 0;
    virtual void definir_arquivo_estilo(const QString& caminho) = 0;
    virtual void definir_painel_estado(int indice, const QString& texto) = 0;

    virtual QString pagina_padrao() const = 0;
    virtual QString pagina_atual() const = 0;
    virtual TExibicao* exibicao() = 0;
    // Before the page is rewritten and the editor reloaded: false when the user cancels (see
    // THospedePainel).
    virtual bool liberar_editor() = 0;
    // The default page in the chooser, the preview and the editor, the preview tab in front.
    virtual void mostrar_pagina_padrao() = 0;
    virtual void mostrar_visualizacao() = 0;

    // The window's Open and Save dialogs; empty when cancelled.
    virtual QString executar_abrir(const QString& filtro, const QString& sufixo,
                                   const QString& pasta_inicial) = 0;
    virtual QString executar_salvar(const QString& filtro, const QString& sufixo,
                                    const QString& pasta_inicial) = 0;
};

}  // namespace qlmr
