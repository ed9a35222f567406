#pragma once
// Pages are bytes: the editor's line model, the noted line-break style, and the choice between
// UTF-8 and 8-bit text, kept apart from any widget so a test can check them directly.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qlmr {

enum class TEstiloQuebra { crlf, lf, cr };

struct TTextoPagina {
    QStringList linhas;
    TEstiloQuebra quebra = TEstiloQuebra::crlf;
    bool utf8 = true;  // false: each byte is one character (8-bit text)
};

// The page's text with every break (CR LF, lone CR, lone LF) as one LF, as the editor takes it.
struct TTextoEditor {
    QString texto;
    TEstiloQuebra quebra = TEstiloQuebra::crlf;
    bool utf8 = true;
};
TTextoEditor ler_texto_editor(const QByteArray& bytes);

// Splits at CR LF, lone CR and lone LF; a trailing break adds an empty last line.
TTextoPagina ler_texto_pagina(const QByteArray& bytes);

// The lines joined by the style's break, none after the last, in the text's own encoding.
QByteArray gravar_texto_pagina(const TTextoPagina& texto);

QByteArray quebra_em_bytes(TEstiloQuebra estilo);

}  // namespace qlmr
