#pragma once
// The style file commands (Novo, Abrir, Salvar, Salvar Como), the recent styles submenu and the
// opening of a style file named on the command line, hooked onto the main window's actions.
class QObject;

namespace qlmr {

class TJanelaEstilos;

// Called once, after the window's actions and menus exist; `dono` decides how long they live.
void ligar_comandos_estilo(TJanelaEstilos& janela, QObject& dono);

}  // namespace qlmr
