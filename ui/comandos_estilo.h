#pragma once
// The style file commands (Novo, Abrir, Salvar, Salvar Como), the recent styles submenu and the
// opening of a style file named on the command line, hooked onto the main window's actions.
namespace qlmr {

class Tform_principal;

// Called once while the main window is created, after its actions and menus exist.
void ligar_comandos_estilo(Tform_principal& janela);

}  // namespace qlmr
