#pragma once
// `formatacao_principal`: HTML highlighting for the whole text, with CSS highlighting between
// <style type="text/css"> and </style> (markers matched ignoring case). The attribute colours
// the editor options drive are setters.
#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <array>

#include "ui/editor/tipos_realce.h"

namespace qlmr {

class TRealceHtml : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    explicit TRealceHtml(QTextDocument* documento);

    void definir_cor(TAtributoHtml atributo, const QColor& cor);
    void definir_cor(TAtributoCss atributo, const QColor& cor);
    QTextCharFormat formato(TAtributoHtml atributo) const;
    QTextCharFormat formato(TAtributoCss atributo) const;

    // A large page is highlighted block by block in idle time, in order (a block's state carries
    // into the next), so taking it in and changing a colour never freeze the window.
    // Call before the document takes a new text; `tamanho` is that text's length.
    void preparar_texto(qsizetype tamanho);
    // Call after the document took it: the first blocks at once, the rest in idle time.
    void texto_carregado();
    // True once every block has the current colours (or the page is too large to highlight).
    bool realce_concluido() const { return !passo_.isActive() && !realce_pendente_; }
    bool realce_desligado() const { return desligado_; }

    // Texts longer than this are highlighted in idle-time steps.
    static constexpr qsizetype limite_imediato = 128 * 1024;
    // Texts longer than this are not highlighted: a page that size is generated, not read, and
    // formats for every line would cost memory and tens of seconds of background work.
    static constexpr qsizetype limite_realce = 32 * 1024 * 1024;

  protected:
    void highlightBlock(const QString& texto) override;

  private:
    const QTextCharFormat& formato_trecho(const TTipoTrecho& tipo) const;
    void realcar_depois();
    void realcar_aos_poucos();
    void passo_realce();

    bool realce_pendente_ = false;
    // While loading, blocks are left plain; the idle-time pass then takes them in order.
    bool carregando_ = false;
    bool desligado_ = false;
    bool desligado_das_mudancas_ = false;
    QTextDocument* documento_ = nullptr;  // kept while detached
    // Start of the next block the idle-time pass takes; a cursor follows the user's edits.
    QTextCursor fronteira_;
    QTimer passo_;
    int blocos_por_passo_ = 256;
    std::array<QTextCharFormat, static_cast<int>(TAtributoHtml::total)> html_;
    std::array<QTextCharFormat, static_cast<int>(TAtributoCss::total)> css_;
};

}  // namespace qlmr
