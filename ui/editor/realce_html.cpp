#include "ui/editor/realce_html.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include "ui/editor/realce_lexico.h"

namespace qlmr {

namespace {

QTextCharFormat formato_com(const QColor& cor, bool negrito) {
    QTextCharFormat f;
    if (cor.isValid()) f.setForeground(cor);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    return f;
}

}  // namespace

TRealceHtml::TRealceHtml(QTextDocument* documento) : QSyntaxHighlighter(documento) {
    using H = TAtributoHtml;
    auto h = [this](H a) -> QTextCharFormat& { return html_[static_cast<int>(a)]; };
    // The editor options' defaults, so the editor looks right before they are applied.
    h(H::comentario) = formato_com(QColor(0x00, 0x80, 0x00), false);
    h(H::identificador) = formato_com(QColor(0x00, 0x00, 0x00), true);
    h(H::palavra_reservada) = formato_com(QColor(0x80, 0x00, 0xFF), true);
    h(H::palavra_desconhecida) = formato_com(QColor(0xFF, 0x00, 0x00), true);
    h(H::valor) = formato_com(QColor(0xA6, 0xCA, 0xF0), false);
    h(H::e_comercial) = formato_com(QColor(0x00, 0xFF, 0x00), true);
    h(H::simbolo) = formato_com({}, true);
    h(H::espaco) = formato_com({}, false);
    h(H::texto) = formato_com({}, false);

    using C = TAtributoCss;
    auto c = [this](C a) -> QTextCharFormat& { return css_[static_cast<int>(a)]; };
    // Classic desktop background and active caption gradient.
    c(C::comentario) = formato_com(QColor(0x3A, 0x6E, 0xA5), false);
    c(C::propriedade) = formato_com(QColor(0xA6, 0xCA, 0xF0), true);
    c(C::palavra_reservada) = formato_com(QColor(0x80, 0x00, 0x00), true);
    c(C::numero) = formato_com(QColor(0xC0, 0xDC, 0xC0), false);
    c(C::texto_aspas) = formato_com(QColor(0xA6, 0xCA, 0xF0), false);
    c(C::valor) = formato_com(QColor(0x00, 0x80, 0xFF), false);
    c(C::propriedade_indefinida) = formato_com(QColor(0x00, 0x00, 0x80), true);
    c(C::valor_cor) = formato_com(QColor(0xFF, 0x00, 0xFF), false);
    c(C::espaco) = formato_com({}, false);
    c(C::simbolo) = formato_com({}, false);
    c(C::texto) = formato_com({}, false);
}

void TRealceHtml::definir_cor(TAtributoHtml atributo, const QColor& cor) {
    html_[static_cast<int>(atributo)].setForeground(cor);
    realcar_depois();
}

void TRealceHtml::definir_cor(TAtributoCss atributo, const QColor& cor) {
    css_[static_cast<int>(atributo)].setForeground(cor);
    realcar_depois();
}

// The options set ten colours in a row; a large page is highlighted again once, not ten times.
void TRealceHtml::realcar_depois() {
    if (realce_pendente_) return;
    realce_pendente_ = true;
    QTimer::singleShot(0, this, [this] {
        realce_pendente_ = false;
        rehighlight();
    });
}

QTextCharFormat TRealceHtml::formato(TAtributoHtml atributo) const {
    return html_[static_cast<int>(atributo)];
}

QTextCharFormat TRealceHtml::formato(TAtributoCss atributo) const {
    return css_[static_cast<int>(atributo)];
}

void TRealceHtml::highlightBlock(const QString& texto) {
    TLexico lexico(texto, previousBlockState() < 0 ? 0 : previousBlockState());
    while (auto trecho = lexico.proximo()) {
        const QTextCharFormat& f = trecho->css ? css_[trecho->atributo] : html_[trecho->atributo];
        setFormat(trecho->inicio, trecho->tamanho, f);
    }
    setCurrentBlockState(lexico.estado());
}

}  // namespace qlmr
