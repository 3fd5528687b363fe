// SPDX-License-Identifier: MIT
// Rollwick: saving from a window: its Save…As entries, the dialog that asks for the file's name
// and the folder it starts in, and the file written whole, with any failure said in words that
// fit the screen.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace rollwick {

struct Table;

/// A "Save … As…" entry of a window's menu.
struct SaveEntry {
    const char* objectName;  ///< the action's, such as "saveCountsAs"
    /// The file dialog's title, such as "Save Counts As"; the entry reads it followed by "…".
    QString title;
    QString filter;  ///< the dialog's filter, such as "CSV files (*.csv)"
    /// The name the dialog proposes; its suffix is added to a name given without one.
    QString proposedName;
    /// Saves the file of the name chosen, as the window's own save function does.
    std::function<void(const QString& fileName)> save;
};

/// The saves of one window, which owns them: its Save…As entries, and the folder its file
/// dialogs start in, the user's documents folder until a save succeeds. That folder is
/// remembered for the session only, and a folder that a save failed in never is.
class WindowSaves final : public QObject {
  public:
    /// Saves from `window`, which owns them and parents their dialogs and message boxes.
    explicit WindowSaves(QWidget& window);

    /// Adds `entry` as an action of the window, at the end of `menu`. Triggered, it asks in a
    /// save dialog for a file's name and saves under it with `entry.save`; a cancelled dialog
    /// saves nothing. Returns the action, which the window owns.
    QAction* addEntry(QMenu& menu, SaveEntry entry);
    /// Adds the entry "Save Picture As…" (object name "savePictureAs") at the end of `menu`,
    /// which saves the window as savePicture() does, proposing `proposedName`.
    QAction* addPictureEntry(QMenu& menu, const QString& proposedName);

    /// Writes `bytes` whole to `fileName` (WriteWholeFile). A failure is shown in a message box
    /// over the window, named "saveFailure", that does not block. Returns whether the file was
    /// written.
    bool saveBytes(const QString& fileName, const QByteArray& bytes);
    /// Writes `table` as CSV (CsvText) to `fileName`, as saveBytes() writes.
    bool saveTable(const QString& fileName, const Table& table);

    /// The window as it is drawn now, as a PNG file saved by saveBytes(); a picture that the
    /// encoder cannot make is reported as a failure and not saved.
    bool savePicture(const QString& fileName);

  private:
    QWidget& window_;
    QString folder_;
};

}  // namespace rollwick
