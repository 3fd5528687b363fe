// SPDX-License-Identifier: MIT
// Rollwick: the chart's context menu. It turns the exact distribution's marks on and off and
// takes the counts and the chart out of the program, to the clipboard or to files.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "sim/counts_table.h"
#include "ui/whole_file.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace rollwick {

/// What the menu asks of the window it serves.
struct ChartMenuHooks {
    /// One row for each sum the dice in force can throw, with its count and exact probability.
    std::function<std::vector<CountsRow>()> countsRows;
    /// Draws (true) or takes away (false) the marks of the exact distribution over the bars.
    std::function<void(bool shown)> showExact;
};

/// The menu and its actions. The actions belong to the window, so their shortcuts work wherever
/// the window has the focus, except that the dice box keeps its own editing keys:
/// - "Show Exact Distribution" (Ctrl+Shift+E), checkable, off at start-up;
/// - "Copy Counts" (the standard Copy key): the counts as tab-separated text on the clipboard;
/// - "Save Counts As…" (the standard Save As key, Ctrl+Shift+S where the platform has none):
///   the counts as a CSV file;
/// - "Save Chart As…": the whole window as a PNG picture.
/// The file dialogs start in the folder last saved into, remembered for the session only and
/// only once a save there succeeded.
class ChartMenu final : public QObject {
    Q_OBJECT

  public:
    /// Builds the menu for `window`, which owns it and its actions, parents its dialogs and is
    /// the picture "Save Chart As…" saves. Both hooks must be set; the menu calls them only
    /// when the user, or a test, acts on it.
    ChartMenu(QWidget& window, ChartMenuHooks hooks);

    /// Opens the menu at `globalPos` without waiting for it to close.
    void popup(const QPoint& globalPos);

    /// Puts the counts on the clipboard, with the user's decimal point.
    void copyCounts() const;
    /// Writes the counts as CSV to `fileName` whole or not at all (see WriteWholeFile); reports
    /// a failure in a message box, opened window-modal without waiting for it to close, that
    /// names the file and the reason. Returns whether the file was written; only then does the
    /// file's folder become the dialogs' start.
    bool saveCounts(const QString& fileName);
    /// Writes the whole window as a PNG picture to `fileName`, as saveCounts writes the counts;
    /// a picture the encoder cannot make is a failure too, and nothing is written.
    bool saveChart(const QString& fileName);

  private:
    QAction* addAction(const QString& name, const QString& text);
    /// Asks for the name of a file to save, starting in the last folder; empty if cancelled.
    QString askFileName(const QString& title, const QString& filter, const QString& suffix,
                        const QString& proposedName);
    /// Remembers the folder of `fileName` when there is no `failure`, the sign of a file
    /// written, and otherwise shows the failure; returns whether the file was written.
    bool report(const QString& fileName, const std::optional<WriteFailure>& failure);

    QWidget& window_;
    ChartMenuHooks hooks_;
    QMenu* menu_ = nullptr;
    QString lastFolder_;
};

}  // namespace rollwick
