#pragma once
// Asks the desktop to open a file or an address with its default program. The answer is not
// looked at: a missing file or an unreachable host simply shows nothing.
#include <QString>

#include "ui/base/idioma.h"

namespace qlmr {

// A local file path, or an address with a scheme ("http://...").
void abrir_documento(const QString& documento);
// "http://" followed by the host.
void abrir_site(const QString& host);

// The help document beside the program (compiled help first, then the HTML one), or the
// installed copy; empty when there is none. In English the English page comes first, and the
// Portuguese one stands in when it is missing.
QString caminho_ajuda(TIdioma idioma = idioma_atual());

}  // namespace qlmr
