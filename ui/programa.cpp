/*
 * Creates the main window, wires its style, dialog and format commands, then runs FormCreate on it
 * and hands ownership of the window to the caller.
 */
#include "ui/programa.h"

#include "ui/comandos/comandos_dialogos.h"
#include "ui/comandos/comandos_estilo.h"
#include "ui/comandos/comandos_formato.h"

namespace qlmr {

std::unique_ptr<Tform_principal> criar_programa() {
    auto janela = std::make_unique<Tform_principal>();
    ligar_comandos_estilo(*janela, *janela);
    ligar_comandos_dialogos(*janela);
    ligar_comando_formato(*janela);
    janela->FormCreate();
    return janela;
}

}  // namespace qlmr
