#pragma once
// Paths cross between Qt text and the core's bytes the way the file system spells them, so a
// file name that is not valid UTF-8 still reaches the same file.
#include <QFile>
#include <QString>
#include <string>

namespace qlmr {

inline std::string caminho_nativo(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

inline QString caminho_qt(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

}  // namespace qlmr
