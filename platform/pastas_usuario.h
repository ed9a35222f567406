#pragma once
// The per-user base folders of the XDG rules.
#include <string>

namespace qlmr {

// $variavel when it is an absolute path, else ~/`padrao_sob_home`; with a trailing "/".
std::string pasta_base_xdg(const char* variavel, const char* padrao_sob_home);

// Per-user state folder ($XDG_STATE_HOME/QLMR/, else ~/.local/state/QLMR/), with a trailing "/":
// the journals of in-place writes and the bytes kept when one is put back.
std::string pasta_estado_usuario();

}  // namespace qlmr
