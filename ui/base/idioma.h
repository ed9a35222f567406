#pragma once
// The language around the window: Portuguese, as the window's own texts are written, unless the
// system speaks English; then the window's English translation, and Qt's dialogs and dates in
// English.
#include <QLocale>

class QCoreApplication;

namespace qlmr {

enum class TIdioma { portugues, ingles };

// English when the locale's language is English; anything else is Portuguese.
TIdioma idioma_do_local(const QLocale& local);

// The language the environment asks for: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES or
// LANG, the first that is set; else the system locale. The C/POSIX locale means Portuguese.
QLocale local_do_sistema();

// The language chosen by the last call to instalar_idioma (Portuguese before any).
TIdioma idioma_atual();

// Chooses the language from `local` and installs it: default locale (dates, numbers), the
// window's translation and Qt's own translations from the system (package
// qt6-translations-l10n) when they are there. Translations installed by an earlier call are
// removed first, so a test may switch. Call after the application exists.
void instalar_idioma(QCoreApplication& aplicacao, const QLocale& local = local_do_sistema());

}  // namespace qlmr
