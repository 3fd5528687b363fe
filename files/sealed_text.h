// SPDX-License-Identifier: MIT
// Rollwick: the part of a file that hidden weights must not show at a glance. It is encrypted
// with a key that the program carries in its code, so it keeps the weights from the window and
// from anyone who reads the file, but not from someone who reads the program's code: the lock is
// a classroom's, not a safe's.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace rollwick {

/// `plain` sealed (libsodium's secretbox under the program's key, with a fresh nonce) and
/// written in base64, so that it reads as no number at all. Empty if libsodium cannot start.
QString SealedText(const QByteArray& plain);

/// What SealedText() sealed; nothing for a text that is not base64, was not sealed by this
/// program's key, or was changed since.
std::optional<QByteArray> UnsealedText(const QString& sealed);

}  // namespace rollwick
