#pragma once
// The window program put together: the main window with its commands wired, ready to show.
// main() and the window tests build it the same way.
#include <memory>

#include "ui/janela/frm_principal.h"

namespace qlmr {

std::unique_ptr<Tform_principal> criar_programa();

}  // namespace qlmr
