#include "ui/comandos_dialogos.h"

namespace qlmr {

void ligar_comandos_dialogos(Tform_principal&) {}

}  // namespace qlmr
