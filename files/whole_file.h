// SPDX-License-Identifier: MIT
// Rollwick: files written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace rollwick {

/// Why a file was not written.
struct WriteFailure {
    QString fileName;  ///< the file as the caller named it
    QString reason;    ///< what the system or the encoder said, such as "No space left on device"

    /// "Could not save “name”: reason.", with the whole name in the platform's separators.
    QString message() const;
    /// The same sentence with `shownName` standing for the file, such as the name shortened to
    /// fit a message box.
    QString messageShowing(const QString& shownName) const;
};

/// Writes `bytes` to `fileName` through a temporary file that replaces it only once every byte
/// has reached the system, so a failed write (a read-only folder, a full disk, a file size
/// limit, a name that is a folder) leaves whatever file was there byte for byte as it was, and
/// no temporary file behind. A name that stands for something other than a regular file or a
/// folder (a device, a pipe) is refused, since it would be replaced. Returns nothing when the
/// file is written, otherwise the failure with the reason the system gave.
std::optional<WriteFailure> WriteWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace rollwick
