// SPDX-License-Identifier: MIT
#include "ui/whole_file.h"

#include <QDir>
#include <QSaveFile>

namespace rollwick {

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return {};
    }
    return QStringLiteral("Could not save \u201c%1\u201d: %2.")
        .arg(QDir::toNativeSeparators(fileName), file.errorString());
}

}  // namespace rollwick
