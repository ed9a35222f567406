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

QString caminho_ajuda() {
    // Linux has no viewer for compiled help, so the HTML document is what we ship; a compiled
    // one placed beside the program still wins.
    QStringList pastas{QCoreApplication::applicationDirPath()};
    for (const QString& dados :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        pastas << dados + QStringLiteral("/quilmaro");
    for (const QString& pasta : pastas)
        for (const char* nome : {"ajuda_qlmr.chm", "ajuda_qlmr.html"}) {
            const QString caminho = QDir(pasta).filePath(QString::fromLatin1(nome));
            if (QFileInfo::exists(caminho)) return caminho;
        }
    return {};
}

}  // namespace qlmr
