#include "ui/editor/realce_html.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "estilos/opcoes_editor.h"
#include "ui/base/cores_sistema.h"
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
    documento_ = documento;
    passo_.setInterval(0);
    connect(&passo_, &QTimer::timeout, this, &TRealceHtml::passo_realce);
    using H = TAtributoHtml;
    auto h = [this](H a) -> QTextCharFormat& { return html_[static_cast<int>(a)]; };
    h(H::comentario) = formato_com({}, false);
    h(H::identificador) = formato_com({}, true);
    h(H::palavra_reservada) = formato_com({}, true);
    h(H::palavra_desconhecida) = formato_com({}, true);
    h(H::valor) = formato_com({}, false);
    h(H::e_comercial) = formato_com({}, true);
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
    c(C::propriedade_indefinida) = formato_com({}, true);
    c(C::valor_cor) = formato_com({}, false);
    c(C::espaco) = formato_com({}, false);
    c(C::simbolo) = formato_com({}, false);
    c(C::texto) = formato_com({}, false);
    // The colours the editor options drive start at the options' defaults, so the editor looks
    // right before they are applied.
    const auto padrao = [](std::size_t ajuste) {
        return cor_tela(ajustes_cor_editor[ajuste].padrao);
    };
    for (std::size_t i = 0; i < std::size(atributos_html_opcoes); ++i)
        h(atributos_html_opcoes[i]).setForeground(padrao(primeiro_ajuste_realce + i));
    for (std::size_t i = 0; i < std::size(atributos_css_opcoes); ++i)
        c(atributos_css_opcoes[i])
            .setForeground(padrao(primeiro_ajuste_realce + std::size(atributos_html_opcoes) + i));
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
        if (desligado_ || !document()) return;
        if (document()->characterCount() > limite_imediato)
            realcar_aos_poucos();
        else
            rehighlight();
    });
}

void TRealceHtml::preparar_texto(qsizetype tamanho) {
    passo_.stop();
    fronteira_ = QTextCursor();
    const bool desligar = tamanho > limite_realce;
    if (desligar != desligado_) {
        // Emptied first, the old text's formats need no clearing as the highlighter leaves or
        // comes back; detached, it does not even visit the new text's blocks.
        documento_->clear();
        setDocument(desligar ? nullptr : documento_);
        desligado_ = desligar;
    }
    carregando_ = !desligar && tamanho > limite_imediato;
    // Unhooked from the document's changes, the highlighter is not called once per block while
    // the text goes in (the idle-time pass does that); if Qt's slot is ever renamed, the
    // disconnection fails and highlightBlock skips the blocks instead, only slower.
    if (carregando_)
        desligado_das_mudancas_ = disconnect(documento_, SIGNAL(contentsChange(int, int, int)),
                                             this, SLOT(_q_reformatBlocks(int, int, int)));
}

void TRealceHtml::texto_carregado() {
    if (!carregando_) return;
    carregando_ = false;
    if (desligado_das_mudancas_)
        connect(documento_, SIGNAL(contentsChange(int, int, int)), this,
                SLOT(_q_reformatBlocks(int, int, int)));
    desligado_das_mudancas_ = false;
    realcar_aos_poucos();
}

void TRealceHtml::realcar_aos_poucos() {
    fronteira_ = QTextCursor(document());
    passo_realce();
    if (!fronteira_.isNull()) passo_.start();
}

void TRealceHtml::passo_realce() {
    // A few milliseconds a step, so input and painting go on between steps; the number of
    // lines a step takes follows how long the last step took.
    constexpr qint64 orcamento_ns = 8'000'000;
    const QTextBlock inicio = fronteira_.isNull() ? QTextBlock() : fronteira_.block();
    if (!inicio.isValid()) {
        fronteira_ = QTextCursor();
        passo_.stop();
        return;
    }
    // The step's lines lose their state, so the highlighter runs on through all of them (it
    // stops where a line's state comes out unchanged); the frontier, moved first, stops it
    // at the step's end, as highlightBlock leaves lines from the frontier on alone.
    QTextBlock fim = inicio;
    for (int n = 0; fim.isValid() && n < blocos_por_passo_; ++n, fim = fim.next())
        fim.setUserState(-1);
    if (fim.isValid())
        fronteira_.setPosition(fim.position());
    else
        fronteira_ = QTextCursor();
    QElapsedTimer relogio;
    relogio.start();
    rehighlightBlock(inicio);
    const qint64 gasto = std::max<qint64>(relogio.nsecsElapsed(), 1);
    blocos_por_passo_ = int(std::clamp<qint64>(blocos_por_passo_ * orcamento_ns / gasto,
                                               blocos_por_passo_ / 2 + 1, blocos_por_passo_ * 2));
    if (fronteira_.isNull()) passo_.stop();
}

QTextCharFormat TRealceHtml::formato(TAtributoHtml atributo) const {
    return html_[static_cast<int>(atributo)];
}

QTextCharFormat TRealceHtml::formato(TAtributoCss atributo) const {
    return css_[static_cast<int>(atributo)];
}

const QTextCharFormat& TRealceHtml::formato_trecho(const TTipoTrecho& tipo) const {
    if (const auto* html = std::get_if<TAtributoHtml>(&tipo)) return html_[static_cast<int>(*html)];
    return css_[static_cast<int>(std::get<TAtributoCss>(tipo))];
}

void TRealceHtml::highlightBlock(const QString& texto) {
    // Not reached yet by the idle-time pass: left as it is, the pass comes to it in order.
    if (carregando_ ||
        (!fronteira_.isNull() && currentBlock().position() >= fronteira_.block().position()))
        return;
    TLexico lexico(texto, previousBlockState() < 0 ? 0 : previousBlockState());
    while (auto trecho = lexico.proximo()) {
        setFormat(trecho->inicio, trecho->tamanho, formato_trecho(trecho->tipo));
    }
    setCurrentBlockState(lexico.estado());
}

}  // namespace qlmr
