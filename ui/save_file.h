// SPDX-License-Identifier: MIT
// Rollwick: saving from a window: the dialog that asks for the file's name, and the file
// written whole, with any failure said in words that fit the screen.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace rollwick {

/// Asks in a save dialog over `parent`, starting in `folder`, for the name of a file to save;
/// `suffix` is added to a name given without one. Returns the name chosen, or an empty string
/// when the dialog is cancelled.
QString AskSaveFileName(QWidget& parent, const QString& folder, const QString& title,
                        const QString& filter, const QString& suffix, const QString& proposedName);

/// Writes `bytes` whole to `fileName` (WriteWholeFile). Once the file is written, `folder`
/// becomes its folder, where the next dialog starts; a folder that a save failed in is never
/// remembered. A failure is shown in a message box over `parent`, named "saveFailure", that
/// does not block. Returns whether the file was written.
bool SaveWholeFile(QWidget& parent, QString& folder, const QString& fileName,
                   const QByteArray& bytes);

/// `picture` as it is drawn now, as a PNG file saved by SaveWholeFile(); a picture that the
/// encoder cannot make is reported as a failure and not saved.
bool SavePicture(QWidget& parent, QString& folder, const QString& fileName, QWidget& picture);

}  // namespace rollwick
