/*
 * A plain-text source editor with a painted line-number gutter, a highlighted current line and a
 * large-page mode. carregar_arquivo shows a page above limite_edicao, or one with a line longer
 * than limite_linha, read-only as its start with a notice above it. Any other page is decoded and
 * editable, and its line-break style and UTF-8 flag are remembered. salvar_arquivo writes the
 * lines back in that same form, or copies the loaded file when a large page is shown.
 * ajustar_margem places the notice and the gutter inside the viewport margins, and pintar_margem
 * draws the numbers.
 */
#include "ui/editor/editor_codigo.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QWidget>
#include <algorithm>
#include <system_error>

#include "engine/erros.h"
#include "platform/arquivos.h"
#include "ui/base/caminho_nativo.h"
#include "ui/editor/aviso_pagina_grande.h"

namespace qlmr {

// The gutter: a strip left of the text that the editor paints with line numbers.
class TMargemLinhas : public QWidget {
  public:
    // A child of the editor, positioned and sized by ajustar_margem.
    explicit TMargemLinhas(TEditorCodigo& editor) : QWidget(&editor), editor_(editor) {
        setObjectName("margem");
    }
    QSize sizeHint() const override { return {editor_.largura_margem(), 0}; }

  protected:
    void paintEvent(QPaintEvent* evento) override { editor_.pintar_margem(evento); }

  private:
    TEditorCodigo& editor_;
};

namespace {

QFont fonte_fixa(int pixels) {
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setPixelSize(pixels);
    return fonte;
}

// Counts the characters since the last '\n' or '\r'. With a limit of 3, "abcd" is true at 'd' and
// "ab\ncd" is false.
bool tem_linha_longa(const QByteArray& bytes, qint64 limite) {
    qint64 comprimento = 0;
    for (char c : bytes) {
        comprimento = (c == '\n' || c == '\r') ? 0 : comprimento + 1;
        if (comprimento > limite) return true;
    }
    return false;
}

// The start of a large page as shown, each long line cut short. A character the cut split in
// two goes, so the start reads as UTF-8 when the page does.
QString texto_do_inicio(QByteArray inicio) {
    // Drops up to four trailing bytes that have the top bit set, whether they form a whole
    // character or a split one, and stops at the first ASCII byte. For example, "a" followed by
    // 0xC3 becomes "a".
    for (int i = 0; i < 4 && !inicio.isEmpty() && (uchar(inicio.back()) & 0x80); ++i)
        inicio.chop(1);
    QStringList linhas = ler_texto_pagina(inicio).linhas;
    for (QString& linha : linhas)
        if (linha.size() > TEditorCodigo::limite_linha_mostrada) {
            linha.truncate(TEditorCodigo::limite_linha_mostrada);
            linha += QStringLiteral(" …");
        }
    return linhas.join(u'\n');
}

}  // namespace

TEditorCodigo::TEditorCodigo(QWidget* pai) : QPlainTextEdit(pai) {
    setObjectName("Editor");
    setFont(fonte_fixa(13));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Reached by a click only, not by moving the focus with the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // This is the active-line colour until aplicar_opcoes sets one.
    cor_linha_ativa_ = palette().color(QPalette::ToolTipBase);
    margem_ = new TMargemLinhas(*this);
    margem_->setFont(fonte_fixa(11));
    aviso_ = new TAvisoPaginaGrande(this);
    formatacao_principal = new TRealceHtml(document());
    // Only a new digit widens the gutter; other line counts leave the layout as it is.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] {
        // The gutter is resized only when the digit count changes, for example from 99 lines to
        // 100.
        if (largura_margem() != viewportMargins().left()) ajustar_margem();
    });
    // On a scroll the gutter moves by the same dy. Otherwise only the strip beside the changed
    // rectangle is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
        if (dy)
            margem_->scroll(0, dy);
        else
            margem_->update(0, r.y(), margem_->width(), r.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TEditorCodigo::marcar_linha_ativa);
    ajustar_margem();
    marcar_linha_ativa();
}

void TEditorCodigo::carregar_arquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw erro_arquivo(
            texto_erro_abrir(caminho.toStdString(), arquivo.errorString().toStdString()));
    // A large page is not even read whole: its start is all that is shown.
    const qint64 tamanho = arquivo.size();
    // For a large page only trecho_mostrado bytes are read. The decision and the size shown still
    // come from the file's full size.
    const QByteArray bytes =
        tamanho > limite_edicao ? arquivo.read(trecho_mostrado) : arquivo.readAll();
    // setPlainText resets the document's modified flag, so the flag from before the load is put
    // back afterwards.
    const bool estava_modificado = modificado();
    if (tamanho > limite_edicao || tem_linha_longa(bytes, limite_linha))
        mostrar_inicio(caminho, bytes.left(trecho_mostrado),
                       std::max(tamanho, qint64(bytes.size())));
    else
        mostrar_editavel(bytes);
    // Later read by copiar_pagina_grande and difere_do_arquivo.
    arquivo_carregado_ = caminho;
    definir_modificado(estava_modificado);
}

void TEditorCodigo::mostrar_editavel(const QByteArray& bytes) {
    const TTextoEditor pagina = ler_texto_editor(bytes);
    estilo_quebra_ = pagina.quebra;
    utf8_ = pagina.utf8;
    pagina_grande_ = false;
    setReadOnly(false);
    aviso_->hide();
    // This runs after the notice is hidden, so the top margin returns to zero.
    ajustar_margem();
    // The highlighter is told the size before the text goes in, and is told afterwards that
    // loading has finished.
    formatacao_principal->preparar_texto(pagina.texto.size());
    setPlainText(pagina.texto);
    formatacao_principal->texto_carregado();
}

void TEditorCodigo::mostrar_inicio(const QString& caminho, const QByteArray& inicio,
                                   qint64 tamanho) {
    pagina_grande_ = true;
    setReadOnly(true);
    aviso_->mostrar_para(caminho, tamanho);
    ajustar_margem();
    // The page's own size decides the highlighting, as it would for the whole text.
    formatacao_principal->preparar_texto(tamanho);
    setPlainText(texto_do_inicio(inicio));
    formatacao_principal->texto_carregado();
}

void TEditorCodigo::salvar_arquivo(const QString& caminho) const {
    // A read-only start cannot be written back, so the loaded file is copied whole instead.
    if (pagina_grande_) return copiar_pagina_grande(caminho);
    // The remembered break style and UTF-8 flag make the written bytes match the original form.
    const QByteArray bytes = gravar_texto_pagina({linhas(), estilo_quebra_, utf8_});
    try {
        substituir_arquivo(caminho_nativo(caminho),
                           std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::system_error& erro) {
        throw erro_arquivo(texto_erro_criar(caminho.toStdString(), erro.code().message()));
    }
}

// Shown read-only, the page is what the loaded file holds: over itself nothing is written.
void TEditorCodigo::copiar_pagina_grande(const QString& destino) const {
    // QFileInfo compares the paths as files, so saving a large page onto itself writes nothing.
    if (QFileInfo(destino) == QFileInfo(arquivo_carregado_)) return;
    QFile origem(arquivo_carregado_);
    if (!origem.open(QIODevice::ReadOnly))
        throw erro_arquivo(
            texto_erro_abrir(arquivo_carregado_.toStdString(), origem.errorString().toStdString()));
    const QByteArray bytes = origem.readAll();
    try {
        substituir_arquivo(caminho_nativo(destino),
                           std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::system_error& erro) {
        throw erro_arquivo(texto_erro_criar(destino.toStdString(), erro.code().message()));
    }
}

QStringList TEditorCodigo::linhas() const {
    // Block by block, so that no character is rewritten on the way (a no-break space stays one).
    QStringList resultado;
    const QTextDocument* doc = document();
    // An empty document gives no lines, not one empty line.
    if (doc->blockCount() == 1 && doc->firstBlock().text().isEmpty()) return resultado;
    resultado.reserve(doc->blockCount());
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) resultado.append(b.text());
    return resultado;
}

bool TEditorCodigo::modificado() const { return document()->isModified(); }

void TEditorCodigo::definir_modificado(bool marca) { document()->setModified(marca); }

// Returns true when there is no loaded file or it cannot be opened. Otherwise it compares the
// file's bytes with exactly what a save would write now.
bool TEditorCodigo::difere_do_arquivo() const {
    QFile arquivo(arquivo_carregado_);
    if (arquivo_carregado_.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) return true;
    return arquivo.readAll() != gravar_texto_pagina({linhas(), estilo_quebra_, utf8_});
}

void TEditorCodigo::definir_cor_fundo(const QColor& cor) {
    QPalette p = palette();
    p.setColor(QPalette::Base, cor);
    setPalette(p);
}

QColor TEditorCodigo::cor_fundo() const { return palette().color(QPalette::Base); }

void TEditorCodigo::definir_cor_linha_ativa(const QColor& cor) {
    cor_linha_ativa_ = cor;
    marcar_linha_ativa();
}

void TEditorCodigo::definir_numeros_linhas(bool mostrar) {
    numeros_linhas_ = mostrar;
    ajustar_margem();
    margem_->update();
}

void TEditorCodigo::definir_inicio_zero(bool zero) {
    inicio_zero_ = zero;
    ajustar_margem();
    margem_->update();
}

// With numbers shown and 250 lines, the width is 10 + 4 + 3 × the advance of '9'. With numbers
// hidden, it is 10.
int TEditorCodigo::largura_margem() const {
    constexpr int deslocamento_esquerdo = 10;
    if (!numeros_linhas_) return deslocamento_esquerdo;
    // qMax keeps at least one digit, even with a block count below 1.
    const int digitos = QString::number(qMax(1, blockCount())).size();
    return deslocamento_esquerdo + 4 + margem_->fontMetrics().horizontalAdvance(u'9') * digitos;
}

void TEditorCodigo::ajustar_margem() {
    const int largura = largura_margem();
    // The notice takes a top band only while it is visible.
    const int topo = aviso_->isHidden() ? 0 : aviso_->sizeHint().height();
    setViewportMargins(largura, topo, 0, 0);
    const QRect area = contentsRect();
    aviso_->setGeometry(QRect(area.left(), area.top(), area.width(), topo));
    margem_->setGeometry(QRect(area.left(), area.top() + topo, largura, area.height() - topo));
}

void TEditorCodigo::resizeEvent(QResizeEvent* evento) {
    QPlainTextEdit::resizeEvent(evento);
    ajustar_margem();
}

// Full-width selection paints the whole row. Clearing the cursor's selection keeps the mark on the
// cursor's line only.
void TEditorCodigo::marcar_linha_ativa() {
    QTextEdit::ExtraSelection linha;
    linha.format.setBackground(cor_linha_ativa_);
    linha.format.setProperty(QTextFormat::FullWidthSelection, true);
    linha.cursor = textCursor();
    linha.cursor.clearSelection();
    setExtraSelections({linha});
}

// Numbering starts at the first visible block's number, plus 1 unless inicio_zero_ is set. For
// example, block 40 is labelled "41".
void TEditorCodigo::pintar_margem(QPaintEvent* evento) {
    QPainter p(margem_);
    p.fillRect(evento->rect(), palette().color(QPalette::Window));
    if (!numeros_linhas_) return;
    p.setPen(palette().color(QPalette::WindowText));
    QTextBlock bloco = firstVisibleBlock();
    int numero = bloco.blockNumber() + (inicio_zero_ ? 0 : 1);
    int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
    const int altura_linha = fontMetrics().height();
    // Walks the blocks downward until past the repaint rectangle, and draws only visible blocks
    // that overlap it. The line number still advances for hidden blocks.
    while (bloco.isValid() && topo <= evento->rect().bottom()) {
        const int altura = qRound(blockBoundingRect(bloco).height());
        if (bloco.isVisible() && topo + altura >= evento->rect().top())
            p.drawText(0, topo, margem_->width() - 4, altura_linha,
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(numero));
        bloco = bloco.next();
        topo += altura;
        ++numero;
    }
}

}  // namespace qlmr
