#include "ui/base/abrir_externo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace qlmr {

void abrir_documento(const QString& documento) {
    const QUrl endereco =
        QUrl::fromUserInput(documento, QDir::currentPath(), QUrl::AssumeLocalFile);
    QDesktopServices::openUrl(endereco);
}

void abrir_site(const QString& host) { abrir_documento(QStringLiteral("http://") + host); }

namespace {

// The first folder holding one of the names, and in it the first of them.
QString primeiro_existente(const QStringList& pastas, const QStringList& nomes) {
    for (const QString& pasta : pastas)
        for (const QString& nome : nomes) {
            QString caminho = QDir(pasta).filePath(nome);
            if (QFileInfo::exists(caminho)) return caminho;
        }
    return {};
}

}  // namespace

QString caminho_ajuda(TIdioma idioma) {
    // Linux has no viewer for compiled help, so the HTML document is what we ship; a compiled
    // one placed beside the program still wins.
    QStringList pastas{QCoreApplication::applicationDirPath()};
    for (const QString& dados :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        pastas << dados + QStringLiteral("/quilmaro");
    if (idioma == TIdioma::ingles)
        if (QString ingles = primeiro_existente(pastas, {QStringLiteral("ajuda_qlmr_en.html")});
            !ingles.isEmpty())
            return ingles;
    return primeiro_existente(
        pastas, {QStringLiteral("ajuda_qlmr.chm"), QStringLiteral("ajuda_qlmr.html")});
}

}  // namespace qlmr
