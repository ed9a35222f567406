#pragma once
// What the commands that open dialogs, help and the web site need from the main window.
#include <QString>

class QAction;
class QWidget;

namespace qlmr {

class TListaAcoes;
class TPainelCores;
class TEditorCodigo;

class TJanelaDialogos {
  public:
    virtual ~TJanelaDialogos() = default;

    virtual TListaAcoes& acoes() = 0;
    // Any of the window's items by object name ("Sobre1", ...), or nullptr.
    virtual QAction* item(const QString& nome) const = 0;
    virtual TPainelCores& painel() = 0;
    virtual TEditorCodigo& editor() = 0;
    // The parent of the dialogs.
    virtual QWidget* widget() = 0;
};

}  // namespace qlmr
