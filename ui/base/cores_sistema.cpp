/*
 * Turns a stored colour value into a `QColor`. System colours carry an index in the low byte,
 * which picks a palette group and role from a fixed table of 31 entries. Any other value is read
 * as packed red, green and blue bytes. "None" and "default" give an invalid colour. Without a
 * palette given, the application's current palette is used.
 */
#include "ui/base/cores_sistema.h"

#include <QGuiApplication>
#include <array>

#include "platform/nomes_cores.h"

namespace qlmr {

namespace {

// One palette entry: the state group (active, inactive, disabled) and the colour role within it.
struct TPapel {
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
};

// By the desktop colour's index, the nearest role Qt keeps.
constexpr std::array<TPapel, 31> papeis{{
    {QPalette::Active, QPalette::Button},           // clScrollBar
    {QPalette::Active, QPalette::Window},           // clBackground
    {QPalette::Active, QPalette::Highlight},        // clActiveCaption
    {QPalette::Inactive, QPalette::Midlight},       // clInactiveCaption
    {QPalette::Active, QPalette::Window},           // clMenu
    {QPalette::Active, QPalette::Base},             // clWindow
    {QPalette::Active, QPalette::Shadow},           // clWindowFrame
    {QPalette::Active, QPalette::WindowText},       // clMenuText
    {QPalette::Active, QPalette::Text},             // clWindowText
    {QPalette::Active, QPalette::HighlightedText},  // clCaptionText
    {QPalette::Active, QPalette::Window},           // clActiveBorder
    {QPalette::Inactive, QPalette::Window},         // clInactiveBorder
    {QPalette::Active, QPalette::Dark},             // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},        // clHighlight
    {QPalette::Active, QPalette::HighlightedText},  // clHighlightText
    {QPalette::Active, QPalette::Button},           // clBtnFace
    {QPalette::Active, QPalette::Dark},             // clBtnShadow
    {QPalette::Disabled, QPalette::Text},           // clGrayText
    {QPalette::Active, QPalette::ButtonText},       // clBtnText
    {QPalette::Inactive, QPalette::Text},           // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},            // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},           // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},         // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},      // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},      // clInfoBk
    {QPalette::Active, QPalette::Window},           // (no colour of its own)
    {QPalette::Active, QPalette::Link},             // clHotLight
    {QPalette::Active, QPalette::Highlight},        // clGradientActiveCaption
    {QPalette::Inactive, QPalette::Midlight},       // clGradientInactiveCaption
    {QPalette::Active, QPalette::Highlight},        // clMenuHighlight
    {QPalette::Active, QPalette::Window},           // clMenuBar
}};

}  // namespace

QColor cor_tela(TCor cor, const QPalette& paleta) {
    // An invalid `QColor`, so callers can tell that no colour was chosen.
    if (cor == clNone || cor == clDefault) return {};
    if (cor_sistema(cor)) {
        const std::size_t indice = cor & 0xFF;
        // Index 13 gives the active highlight; an index of 31 or more falls back to entry 5, the
        // active base colour.
        const TPapel papel = indice < papeis.size() ? papeis[indice] : papeis[5];
        return paleta.color(papel.grupo, papel.papel);
    }
    // Red sits in the low byte, then green, then blue; for example 0x563412 gives red 0x12, green
    // 0x34, blue 0x56. Any higher bits are dropped.
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

// Uses the palette in force at the moment of the call, so results follow desktop colour changes.
QColor cor_tela(TCor cor) { return cor_tela(cor, QGuiApplication::palette()); }

}  // namespace qlmr
