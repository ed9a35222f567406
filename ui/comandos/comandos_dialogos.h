#pragma once
// The commands that open the batch pages dialog, the editor options, the About box, the help and
// the web site, and "Copiar CSS Moderno", hooked onto the main window's actions.
namespace qlmr {

class TJanelaDialogos;

// Called once, after the window's actions, menus and editor exist.
void ligar_comandos_dialogos(TJanelaDialogos& janela);

}  // namespace qlmr
