#pragma once
// Putting back pages whose in-place write was interrupted (the writer killed, the machine off).
#include <string>
#include <vector>

namespace qlmr {

// Called by both programs at start. For every journal left in the state folder whose writer no
// longer runs (a live writer's journal is left alone):
// - page holding the complete new bytes: the write finished; only the journal goes, silently;
// - page still holding the old bytes: the journal goes;
// - anything else (torn, or changed since): its current bytes are first kept in
//   "<state folder>/guardadas/", then the old bytes are written back in place.
// Returns one message per page, in English, naming the page (and where its bytes were kept), for
// stderr or the window; journals that can't be used stay for the next start and get a message.
// Also removes the hidden temporary files of dead journal writers. Never throws.
std::vector<std::string> recuperar_diarios();

}  // namespace qlmr
