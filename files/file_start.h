// SPDX-License-Identifier: MIT
// Rollwick: the start of a file read for what it holds, never more than the reader takes, so
// that a file far past what it may be is not read whole into memory to be refused.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <variant>

namespace rollwick {

/// The first `most` bytes (at least 0) of the file `fileName`, all of it when it is shorter; or,
/// when it cannot be read (no such file, no permission, a folder), the sentence «Could not open
/// “name”: reason.», the name in the platform's separators and the reason the system gave.
std::variant<QByteArray, QString> FileStart(const QString& fileName, qint64 most);

}  // namespace rollwick
