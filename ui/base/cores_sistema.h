#pragma once
// Colour values as the screen shows them: a system colour (0xFF0000nn) takes the matching role
// of the current Qt palette, so it follows the desktop.
#include <QColor>
#include <QPalette>

#include "engine/cores.h"

namespace qlmr {

// clNone and clDefault give an invalid colour.
QColor cor_tela(TCor cor, const QPalette& paleta);
QColor cor_tela(TCor cor);

}  // namespace qlmr
