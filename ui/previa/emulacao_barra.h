#pragma once
// The script that makes today's engine paint the seven old scrollbar colours: it reads the
// page's own scrollbar-*-color declarations from its style text and adds ::-webkit-scrollbar
// rules whose colours are CSS variables set from them. A page with the modern block is painted
// from that block's own rules instead.
#include <QString>

class QWebEngineScript;

namespace qlmr {

// The JavaScript source; it injects nothing into a page without those declarations, nor into
// a page carrying the modern block.
QString script_emulacao_barra();
QWebEngineScript criar_script_emulacao();
// Makes the main frame always show a vertical scrollbar, even on a page too short to scroll.
QWebEngineScript criar_script_rolagem();

}  // namespace qlmr
