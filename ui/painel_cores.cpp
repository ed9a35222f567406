/*
 * Builds the group box titled "Estilo das Cores" and keeps a reference to its host; the remaining
 * members return an empty TCoresBarra or false, and the action handlers and upgradeClick do
 * nothing.
 */
#include "ui/painel_cores.h"

// Placeholder so the window builds before the panel's own rules arrive.
namespace qlmr {

TPainelCores::TPainelCores(THospedePainel& hospede, QWidget* pai)
    : QGroupBox(QStringLiteral("Estilo das Cores"), pai), hospede_(hospede) {}

TCoresBarra TPainelCores::cores() const { return {}; }
bool TPainelCores::alguma_cor() const { return false; }
void TPainelCores::inserirExecute() {}
bool TPainelCores::inserirUpdate() const { return false; }
void TPainelCores::restaurarExecute() {}
bool TPainelCores::restaurarUpdate() const { return false; }
void TPainelCores::limpar_configExecute() {}
bool TPainelCores::limpar_configUpdate() const { return false; }
void TPainelCores::upgradeClick() {}

}  // namespace qlmr
