// SPDX-License-Identifier: MIT
#include "files/whole_file.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace rollwick {
namespace {

// A write that stops short of what it was given is no error to the system: it says why only
// when the next write makes no headway at all (a file size limit cuts a write at the limit,
// then refuses the next with "File too large"). So each step below tries the rest again for
// as long as it gets further, and its failure then carries the system's reason, not Qt's
// "Unknown error".

/// Hands every byte of `bytes` to `file`; false, with the reason in `file`, if it cannot.
bool WriteAll(QSaveFile& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

/// Passes what Qt holds in its buffer to the system. The commit would flush it too, but
/// Qt 6.4 renames the temporary file over the old one even when that last flush fails, so a
/// full disk would leave an empty or cut file in place of the old one.
bool FlushAll(QSaveFile& file) {
    for (qint64 left = file.bytesToWrite(); !file.flush();) {
        const qint64 now = file.bytesToWrite();
        if (now >= left) return false;
        left = now;
    }
    return true;
}

}  // namespace

QString WriteFailure::message() const {
    return messageShowing(QDir::toNativeSeparators(fileName));
}

QString WriteFailure::messageShowing(const QString& shownName) const {
    return QStringLiteral("Could not save \u201c%1\u201d: %2.").arg(shownName, reason);
}

std::optional<WriteFailure> WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    // The new file is renamed over the old, so a device or a pipe of that name would be
    // replaced by a plain file (a folder Qt refuses itself).
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile() && !existing.isDir()) {
        return WriteFailure{fileName, QStringLiteral("it is not a regular file")};
    }
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && WriteAll(file, bytes) && FlushAll(file) &&
        file.commit()) {
        return std::nullopt;
    }
    WriteFailure failure{fileName, file.errorString()};
    // The temporary file goes with `file`; cancelling makes sure nothing can commit it.
    file.cancelWriting();
    return failure;
}

}  // namespace rollwick
