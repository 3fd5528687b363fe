// SPDX-License-Identifier: MIT
#include "files/file_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rollwick {

std::variant<QByteArray, QString> FileStart(const QString& fileName, qint64 most) {
    const auto failure = [&](const QString& reason) {
        return QStringLiteral("Could not open \u201c%1\u201d: %2.")
            .arg(QDir::toNativeSeparators(fileName), reason);
    };
    // A folder opens for reading on some systems and reads as nothing.
    if (QFileInfo(fileName).isDir()) return failure(QStringLiteral("it is a folder"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
    QByteArray bytes = file.read(most);
    if (file.error() != QFileDevice::NoError) return failure(file.errorString());
    return bytes;
}

}  // namespace rollwick
