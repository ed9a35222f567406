#pragma once
// The word tables of the highlighter: the tags and the style properties it knows.
#include <QString>

namespace qlmr {

// Known HTML tag names ("!doctype" included), any letter case.
bool tag_conhecida(const QString& nome);

// Known CSS properties, any letter case. The scrollbar colour properties are deliberately
// absent: they show as undefined properties.
bool propriedade_conhecida(const QString& nome);

}  // namespace qlmr
