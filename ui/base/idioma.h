#pragma once
// The language around the window: Qt's own dialogs and buttons, and dates, in Portuguese like
// the window itself.
class QCoreApplication;

namespace qlmr {

// Portuguese (Brazil) as the default locale, and Qt's own translations for it from the system
// (package qt6-translations-l10n) when they are there. Call once, after the application exists.
void instalar_idioma(QCoreApplication& aplicacao);

}  // namespace qlmr
