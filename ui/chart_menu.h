// SPDX-License-Identifier: MIT
// Rollwick: the chart's context menu. It turns the exact distribution's marks and the normal
// curve on and off, opens the convergence window, and takes the counts and the chart out of
// the program, to the clipboard or to files.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "sim/counts_table.h"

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
    /// Draws (true) or takes away (false) the normal approximation's curve over the bars; by
    /// default, for a window without it, nothing.
    std::function<void(bool shown)> showNormal = [](bool) {};
    /// Opens the convergence window, or brings it to the front; by default nothing.
    std::function<void()> showConvergence = [] {};
};

/// The menu and its actions. The actions belong to the window, so their shortcuts work wherever
/// the window has the focus, except that the dice box keeps its own editing keys:
/// - "Show Exact Distribution" (Ctrl+Shift+E), checkable, off at start-up;
/// - "Show Normal Approximation", checkable, off at start-up;
/// - "Show Convergence" (Ctrl+Shift+G);
/// - "Copy Counts" (the standard Copy key): the counts as tab-separated text on the clipboard;
/// - "Save Counts As…" (the standard Save As key): the counts as a CSV file;
/// - "Save Chart As…": the whole window as a PNG picture.
/// The file dialogs start in the folder last saved to, remembered for the session only.
class ChartMenu final : public QObject {
    Q_OBJECT

  public:
    /// Builds the menu for `window`, which owns it and its actions, parents its dialogs and is
    /// the picture "Save Chart As…" saves. The hooks without a default must be set; the menu calls
    /// them only when the user, or a test, acts on it.
    ChartMenu(QWidget& window, ChartMenuHooks hooks);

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

    QWidget& window_;
    ChartMenuHooks hooks_;
    QMenu* menu_ = nullptr;
    QString lastFolder_;
};

}  // namespace rollwick
