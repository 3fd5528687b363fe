// SPDX-License-Identifier: MIT
// Rollwick: the chart's context menu. It turns the exact distribution's marks on and off and
// takes the counts and the chart out of the program, to the clipboard or to files.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QPoint;

namespace rollwick {

class MainWindow;

/// The menu and its actions. The actions belong to the window, so their shortcuts work wherever
/// the window has the focus, except that the dice box keeps its own editing keys:
/// - "Show Exact Distribution" (Ctrl+Shift+E), checkable, off at start-up;
/// - "Copy Counts" (the standard Copy key): the counts as tab-separated text on the clipboard;
/// - "Save Counts As…" (the standard Save As key): the counts as a CSV file;
/// - "Save Chart As…": the whole window as a PNG picture.
/// The file dialogs start in the folder last saved to, remembered for the session only.
class ChartMenu final : public QObject {
    Q_OBJECT

  public:
    explicit ChartMenu(MainWindow& window);

    /// Opens the menu at `globalPos` without waiting for it to close.
    void popup(const QPoint& globalPos);

    /// Puts the counts on the clipboard, with the user's decimal point.
    void copyCounts() const;
    /// Writes the counts as CSV to `fileName`; reports a failure in a message box that does not
    /// block. Returns whether the file was written.
    bool saveCounts(const QString& fileName);
    /// Writes the whole window as a PNG picture to `fileName`; reports a failure as saveCounts
    /// does. Returns whether the file was written.
    bool saveChart(const QString& fileName);

  private:
    QAction* addAction(const QString& name, const QString& text);
    /// Asks for the name of a file to save, starting in the last folder; empty if cancelled.
    QString askFileName(const QString& title, const QString& filter, const QString& suffix,
                        const QString& proposedName);
    /// Shows `message` unless it is empty, the sign of a file written; returns whether it was.
    bool report(const QString& message);

    MainWindow& window_;
    QMenu* menu_ = nullptr;
    QString lastFolder_;
};

}  // namespace rollwick
