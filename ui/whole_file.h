// SPDX-License-Identifier: MIT
// Rollwick: files written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace rollwick {

/// Writes `bytes` to `fileName` through a temporary file that replaces it only once every byte
/// is written, so a failed write (a read-only folder, a full disk, a name that is a folder)
/// leaves whatever file was there untouched. Returns an empty string when the file is written,
/// otherwise a sentence that names the file and the reason.
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace rollwick
