#pragma once
// The script that makes today's engine paint the seven old scrollbar colours: it reads the
// page's own scrollbar-*-color declarations from its style text and adds ::-webkit-scrollbar
// rules whose colours are CSS variables set from them.
#include <QString>

class QWebEngineScript;

namespace qlmr {

// The JavaScript source; it injects nothing into a page without those declarations.
QString script_emulacao_barra();
QWebEngineScript criar_script_emulacao();

}  // namespace qlmr
