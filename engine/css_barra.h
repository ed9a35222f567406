#pragma once
// CSS that draws the classic scrollbar look in today's engines (::-webkit-scrollbar rules).
// One builder serves the "Copiar CSS Moderno" command, `qlmr css` and the preview's emulation,
// so the three can never disagree.
#include <array>
#include <string>

#include "engine/cores.h"

namespace qlmr {

// The classic system colour of each slot, used where a slot has no colour.
extern const std::array<const char*, total_slots> cores_padrao_classicas;

// ::-webkit-scrollbar rules for the seven slot colours. Each value is any CSS colour
// expression (a #RRGGBB code, or for the preview `var(--name, fallback)`); an empty value
// takes the classic default. Sets no standard `scrollbar-color`.
std::string regras_webkit_barra(const std::array<std::string, total_slots>& valores);

// The snippet for a web author: the webkit rules, then the standard `scrollbar-color: FACE
// TRACK` inside `@supports not selector(::-webkit-scrollbar-thumb)`, so that engines without
// the webkit parts (Firefox) paint the colours and Chromium keeps its webkit rules.
std::string css_moderno(const TCoresBarra& cores);

}  // namespace qlmr
