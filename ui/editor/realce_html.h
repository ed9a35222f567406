#pragma once
// `formatacao_principal`: HTML highlighting for the whole text, with CSS highlighting between
// <style type="text/css"> and </style> (markers matched ignoring case). The attribute colours
// the editor options drive are setters.
#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>

namespace qlmr {

enum class TAtributoHtml {
    comentario,            // "Comment"
    identificador,         // "Identifier": attribute names
    palavra_reservada,     // "Reserved Word": known tags
    palavra_desconhecida,  // "Unknown Word": other tags
    valor,                 // "Value": attribute values
    e_comercial,           // "Escape Ampersand": &entities;
    simbolo,               // "Symbol"
    espaco,                // "Space"
    texto,                 // "Text"
    total
};

enum class TAtributoCss {
    comentario,              // "Comment"
    propriedade,             // "Property": known properties
    palavra_reservada,       // "Reserved Word": at-rules, !important
    numero,                  // "Number"
    texto_aspas,             // "String"
    valor,                   // "Value"
    propriedade_indefinida,  // "Undefined Property"
    valor_cor,               // "Color Value"
    espaco,                  // "Space"
    simbolo,                 // "Symbol"
    texto,                   // "Text"
    total
};

class TRealceHtml : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    explicit TRealceHtml(QTextDocument* documento);

    void definir_cor(TAtributoHtml atributo, const QColor& cor);
    void definir_cor(TAtributoCss atributo, const QColor& cor);
    QTextCharFormat formato(TAtributoHtml atributo) const;
    QTextCharFormat formato(TAtributoCss atributo) const;

  protected:
    void highlightBlock(const QString& texto) override;

  private:
    void realcar_depois();

    bool realce_pendente_ = false;
    std::array<QTextCharFormat, static_cast<int>(TAtributoHtml::total)> html_;
    std::array<QTextCharFormat, static_cast<int>(TAtributoCss::total)> css_;
};

}  // namespace qlmr
