#include "ui/editor/quebra_linha.h"

#include <QStringDecoder>

namespace qlmr {

namespace {

// Characters the text editor takes as structure, not text: kept, they would turn into line
// breaks or frames and the page would not be saved back as it was.
bool tem_separador_do_editor(const QString& texto) {
    for (QChar c : texto)
        if (c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1)) return true;
    return false;
}

// Valid UTF-8 is shown as such only when it comes back as the very same bytes (a BOM included)
// and holds no such character; anything else is 8-bit text, which always does.
bool decodificar(const QByteArray& bytes, QString& texto) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    texto = utf8(bytes);
    if (!utf8.hasError() && !tem_separador_do_editor(texto) && texto.toUtf8() == bytes) return true;
    texto = QString::fromLatin1(bytes);
    return false;
}

}  // namespace

TTextoEditor ler_texto_editor(const QByteArray& bytes) {
    TTextoEditor pagina;
    QString texto;
    pagina.utf8 = decodificar(bytes, texto);
    bool viu_cr = false, viu_lf = false;
    // Runs between CRs are copied whole; a CR (with the LF after it) becomes one LF.
    pagina.texto.reserve(texto.size());
    const QStringView todo(texto);
    qsizetype inicio = 0;
    for (qsizetype cr = todo.indexOf(u'\r'); cr >= 0; cr = todo.indexOf(u'\r', inicio)) {
        pagina.texto += todo.mid(inicio, cr - inicio);
        pagina.texto += u'\n';
        viu_cr = true;
        inicio = cr + 1;
        if (inicio < todo.size() && todo.at(inicio) == u'\n') {
            viu_lf = true;
            ++inicio;
        }
    }
    pagina.texto += todo.mid(inicio);
    viu_lf = viu_lf || todo.contains(u'\n');
    if (viu_cr && !viu_lf)
        pagina.quebra = TEstiloQuebra::cr;
    else if (viu_lf && !viu_cr)
        pagina.quebra = TEstiloQuebra::lf;
    return pagina;
}

TTextoPagina ler_texto_pagina(const QByteArray& bytes) {
    const TTextoEditor editor = ler_texto_editor(bytes);
    TTextoPagina pagina{{}, editor.quebra, editor.utf8};
    if (!editor.texto.isEmpty()) pagina.linhas = editor.texto.split(u'\n');
    return pagina;
}

QByteArray quebra_em_bytes(TEstiloQuebra estilo) {
    switch (estilo) {
        case TEstiloQuebra::lf:
            return "\n";
        case TEstiloQuebra::cr:
            return "\r";
        case TEstiloQuebra::crlf:
            break;
    }
    return "\r\n";
}

QByteArray gravar_texto_pagina(const TTextoPagina& pagina) {
    const QString texto = pagina.linhas.join(QString::fromLatin1(quebra_em_bytes(pagina.quebra)));
    return pagina.utf8 ? texto.toUtf8() : texto.toLatin1();
}

}  // namespace qlmr
