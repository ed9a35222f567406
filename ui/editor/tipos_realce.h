#pragma once
// What a piece of highlighted text is: an HTML kind outside style blocks, a CSS kind inside.
// Each kind has the colour that the editor options give it.
#include <cstddef>
#include <variant>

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

using TTipoTrecho = std::variant<TAtributoHtml, TAtributoCss>;

// The kinds whose colours the editor options set, in the order of those settings, which start
// after the editor's background and active line.
inline constexpr std::size_t primeiro_ajuste_realce = 2;
inline constexpr TAtributoHtml atributos_html_opcoes[] = {
    TAtributoHtml::e_comercial,          TAtributoHtml::comentario,
    TAtributoHtml::identificador,        TAtributoHtml::palavra_reservada,
    TAtributoHtml::palavra_desconhecida, TAtributoHtml::valor,
};
inline constexpr TAtributoCss atributos_css_opcoes[] = {TAtributoCss::propriedade_indefinida,
                                                        TAtributoCss::valor_cor};

}  // namespace qlmr
