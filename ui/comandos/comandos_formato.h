#pragma once
// "Formato Moderno": which of the two page formats the window writes, kept between runs.

namespace qlmr {

class TJanelaEstilos;

// Ticks the window's item `formato_moderno` as the per-user store says; a change of the tick is
// stored and, with the preview on, writes the current page again in the new format.
void ligar_comando_formato(TJanelaEstilos& janela);

}  // namespace qlmr
