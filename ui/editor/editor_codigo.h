#pragma once
// The source editor `Editor`: a plain text editor with a line-number gutter, an active line
// colour and HTML/CSS highlighting. It holds a page as lines and writes back the same bytes.
// A very large page (or one with a very long line) is shown read-only: only its start, under a
// notice with a button that opens it in the desktop's editor, so taking it in costs no more
// than a small page does and the window never stops answering.
#include <QColor>
#include <QPlainTextEdit>
#include <QString>

#include "ui/editor/quebra_linha.h"
#include "ui/editor/realce_html.h"

namespace qlmr {

class TAvisoPaginaGrande;

class TEditorCodigo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TEditorCodigo(QWidget* pai = nullptr);

    // Replaces the text with the file's lines (only the start of a large page, read-only); the
    // modified mark is left as it was. Throws erro_arquivo when the file can't be read.
    void carregar_arquivo(const QString& caminho);
    // Writes the lines with the noted break style (a large page: the loaded file's bytes, as
    // they are); the modified mark is left as it was. Throws erro_arquivo when the file can't be
    // read or written.
    void salvar_arquivo(const QString& caminho) const;

    // The page last loaded is shown read-only, in part.
    bool pagina_grande() const { return pagina_grande_; }
    // Pages larger than this, in bytes, are shown read-only, in part.
    static constexpr qint64 limite_edicao = 2 * 1024 * 1024;
    // So are pages with a line longer than this, in bytes: a line is laid out whole.
    static constexpr qint64 limite_linha = 128 * 1024;
    // How much of such a page is shown: its first bytes, each line cut at limite_linha_mostrada.
    static constexpr qint64 trecho_mostrado = 64 * 1024;
    static constexpr qsizetype limite_linha_mostrada = 4096;

    // The file the text was last loaded from; empty before the first load.
    const QString& arquivo_carregado() const { return arquivo_carregado_; }

    // The lines shown.
    QStringList linhas() const;
    TEstiloQuebra estilo_quebra() const { return estilo_quebra_; }
    bool modificado() const;
    void definir_modificado(bool modificado);
    // Whether saving now would write other bytes than the loaded file holds (also when there is
    // no loaded file or it can't be read): what a reload would throw away. Saving keeps the
    // modified mark, so the mark alone can't tell.
    bool difere_do_arquivo() const;

    // Settings the editor options apply.
    void definir_cor_fundo(const QColor& cor);
    QColor cor_fundo() const;
    void definir_cor_linha_ativa(const QColor& cor);
    QColor cor_linha_ativa() const { return cor_linha_ativa_; }
    void definir_numeros_linhas(bool mostrar);
    bool numeros_linhas() const { return numeros_linhas_; }
    void definir_inicio_zero(bool zero);
    bool inicio_zero() const { return inicio_zero_; }

    TRealceHtml* formatacao_principal = nullptr;

    // For the gutter.
    int largura_margem() const;
    void pintar_margem(class QPaintEvent* evento);

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void mostrar_editavel(const QByteArray& bytes);
    void mostrar_inicio(const QString& caminho, const QByteArray& inicio, qint64 tamanho);
    void copiar_pagina_grande(const QString& destino) const;
    void marcar_linha_ativa();
    void ajustar_margem();

    QWidget* margem_ = nullptr;
    TAvisoPaginaGrande* aviso_ = nullptr;
    bool pagina_grande_ = false;
    QString arquivo_carregado_;
    TEstiloQuebra estilo_quebra_ = TEstiloQuebra::crlf;
    bool utf8_ = true;
    QColor cor_linha_ativa_;
    bool numeros_linhas_ = true;
    bool inicio_zero_ = false;
};

}  // namespace qlmr
