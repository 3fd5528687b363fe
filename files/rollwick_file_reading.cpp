// SPDX-License-Identifier: MIT
// Opening a Rollwick file from a path: only a regular file that can be read whole, and no more
// of it than the cap.
#include <QFile>
#include <QFileInfo>

#include "files/rollwick_file.h"

namespace rollwick {

std::variant<RollwickFile, QString> ReadRollwickFile(const QString& path) {
    const QFileInfo info(path);
    const QString shownName = info.fileName();
    const auto failure = [&](const QString& reason) {
        return QStringLiteral("Could not open \u201c%1\u201d: %2.").arg(shownName, reason);
    };
    if (!info.exists()) return failure(QStringLiteral("there is no such file"));
    if (info.isDir()) return failure(QStringLiteral("it is a folder"));
    // A FIFO or a device would block the read or never end; only a regular file is read.
    if (!info.isFile()) return failure(QStringLiteral("it is not a regular file"));
    if (info.size() > kMaxRollwickFileBytes) {
        return failure(QStringLiteral("it is larger than %1 MiB, the most a Rollwick file may hold")
                           .arg(kMaxRollwickFileBytes / (1024 * 1024)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
    // One byte past the cap, so that a file that grew since it was looked at is still refused.
    const QByteArray bytes = file.read(kMaxRollwickFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return failure(file.errorString());
    return RollwickFileFromBytes(bytes, shownName);
}

}  // namespace rollwick
