/*
 * Picks the interface language from the environment and installs the matching translators.
 * local_do_sistema reads the locale variables, and idioma_do_local reduces a locale to English or
 * Portuguese. instalar_idioma sets the default locale and loads the translators, after removing
 * those an earlier call installed. The chosen language and the installed translators are kept in
 * file-wide state.
 */
#include "ui/base/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <optional>

namespace qlmr {

namespace {

TIdioma idioma_escolhido = TIdioma::portugues;
// QPointer lets removal skip a translator that has already been deleted elsewhere.
QList<QPointer<QTranslator>> traducoes_instaladas;

void remover_traducoes() {
    for (const QPointer<QTranslator>& traducao : traducoes_instaladas)
        if (traducao) {
            QCoreApplication::removeTranslator(traducao);
            delete traducao;
        }
    traducoes_instaladas.clear();
}

void instalar(QCoreApplication& aplicacao, const QLocale& local, const QString& nome,
              const QString& pasta) {
    // Parented to the application, so it is freed along with it. A translation that fails to load
    // is deleted at once and never listed.
    auto* traducao = new QTranslator(&aplicacao);
    if (traducao->load(local, nome, QStringLiteral("_"), pasta)) {
        QCoreApplication::installTranslator(traducao);
        traducoes_instaladas << traducao;
    } else {
        delete traducao;
    }
}

// "en_GB.UTF-8", "en", "pt_BR:en" -> the first entry's locale; empty and "C"/"POSIX" say nothing.
std::optional<QLocale> local_da_variavel(const char* variavel) {
    // Only the text before the first ':' and then before the first '.' counts: "pt_BR:en" gives
    // "pt_BR" and "en_GB.UTF-8" gives "en_GB". Any "@..." suffix is dropped below.
    const QString valor = qEnvironmentVariable(variavel).section(u':', 0, 0).section(u'.', 0, 0);
    if (valor.isEmpty()) return std::nullopt;
    if (valor == u"C" || valor == u"POSIX") return QLocale::c();
    return QLocale(valor.section(u'@', 0, 0));
}

}  // namespace

TIdioma idioma_do_local(const QLocale& local) {
    return local.language() == QLocale::English ? TIdioma::ingles : TIdioma::portugues;
}

QLocale local_do_sistema() {
    // LANGUAGE is only heeded when a locale other than C is in force, as gettext does.
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto local = local_da_variavel(variavel)) {
            // The C locale returns at once without looking at LANGUAGE; idioma_do_local then maps
            // it to Portuguese.
            if (*local == QLocale::c()) return *local;
            if (const auto preferido = local_da_variavel("LANGUAGE")) return *preferido;
            return *local;
        }
    return QLocale::system();
}

TIdioma idioma_atual() { return idioma_escolhido; }

void instalar_idioma(QCoreApplication& aplicacao, const QLocale& local) {
    remover_traducoes();
    idioma_escolhido = idioma_do_local(local);
    const QString pasta_qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (idioma_escolhido == TIdioma::ingles) {
        // The window's texts are written in Portuguese: English comes from its translation;
        // Qt's own texts are English already.
        const QLocale ingles(QLocale::English, local.territory() == QLocale::AnyTerritory
                                                   ? QLocale::UnitedStates
                                                   : local.territory());
        QLocale::setDefault(ingles);
        instalar(aplicacao, QLocale(QLocale::English), QStringLiteral("quilmaro"),
                 QStringLiteral(":/i18n"));
        return;
    }
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(portugues);
    // Qt's own Portuguese texts come from Qt's translations folder. When they are missing, the
    // load fails and only the default locale changes.
    instalar(aplicacao, portugues, QStringLiteral("qtbase"), pasta_qt);
}

}  // namespace qlmr
