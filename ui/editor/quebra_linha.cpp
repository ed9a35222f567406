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

TTextoPagina ler_texto_pagina(const QByteArray& bytes) {
    TTextoPagina pagina;
    QString texto;
    pagina.utf8 = decodificar(bytes, texto);
    bool viu_cr = false, viu_lf = false;
    qsizetype inicio = 0;
    const qsizetype fim = texto.size();
    for (qsizetype i = 0; i < fim; ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n') continue;
        pagina.linhas.append(texto.mid(inicio, i - inicio));
        if (c == u'\r') {
            viu_cr = true;
            if (i + 1 < fim && texto.at(i + 1) == u'\n') {
                viu_lf = true;
                ++i;
            }
        } else {
            viu_lf = true;
        }
        inicio = i + 1;
    }
    if (inicio < fim || viu_cr || viu_lf) pagina.linhas.append(texto.mid(inicio));
    if (viu_cr && !viu_lf)
        pagina.quebra = TEstiloQuebra::cr;
    else if (viu_lf && !viu_cr)
        pagina.quebra = TEstiloQuebra::lf;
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
