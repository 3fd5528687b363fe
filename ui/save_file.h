// SPDX-License-Identifier: MIT
// Rollwick: saving from a window: the dialog that asks for the file's name, and the file
// written whole with any failure said in words.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace rollwick {

/// Asks in a save dialog over `parent`, starting in `folder`, for the name of a file to save;
/// `suffix` is added to a name given without one. Returns the name chosen, and moves `folder`
/// to its folder, or an empty string when the dialog is cancelled.
QString AskSaveFileName(QWidget& parent, QString& folder, const QString& title,
                        const QString& filter, const QString& suffix, const QString& proposedName);

/// Writes `bytes` whole to `fileName` (WriteWholeFile). A failure is shown in a message box over
/// `parent`, named "saveFailure", that does not block. Returns whether the file was written.
bool SaveWholeFile(QWidget& parent, const QString& fileName, const QByteArray& bytes);

/// `widget` as it is drawn now, as a PNG picture.
QByteArray PngOf(QWidget& widget);

}  // namespace rollwick
