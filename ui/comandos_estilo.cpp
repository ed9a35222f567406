/*
 * Connects nothing: the main window gets no commands from this function.
 */
#include "ui/comandos_estilo.h"

namespace qlmr {

void ligar_comandos_estilo(Tform_principal&) {}

}  // namespace qlmr
