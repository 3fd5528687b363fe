// SPDX-License-Identifier: MIT
// Rollwick: the window of the face tallies, drawn with Qt Charts.
#pragma once

#include <QString>

#include "readouts/face_readouts.h"
#include "sim/dice_state.h"
#include "ui/following_window.h"
#include "ui/window_saves.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QMenu;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

namespace rollwick {

/// Its parts have object names: the chart "facesChart" with the bar set "counts" (a bar for
/// each face, named by FaceView::names) and the marks "expected" (one point a face, at its
/// expected count); the table "facesTable" (a row a face: count, expected count and
/// contribution); the labels "faceTest" and "faceThrowsNeeded", the latter hidden while it has
/// nothing to say.
class ChartedFacesWindow final : public FollowingWindow {
  public:
    /// Builds the window for the main window `beside`, which owns it, placed beside it wholly
    /// on its screen; it stays hidden until shown.
    explicit ChartedFacesWindow(QWidget& beside);

    /// Draws the tallies of `state`, when what they show differs from what was drawn last, and
    /// says them and the test in the window's accessible description.
    void follow(const DiceState& state) override;

    /// Puts the tallies on the clipboard as tab-separated text, with the user's decimal point.
    void copyTallies() const;
    /// Writes the tallies as CSV to `fileName`, whole or not at all; says why in a message box
    /// that does not block when it cannot. Returns whether the file was written.
    bool saveTallies(const QString& fileName);
    /// Writes the window as a PNG picture to `fileName`, as saveTallies() writes.
    bool savePicture(const QString& fileName);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    /// Places the window beside the main window the first time it is shown; later it stays
    /// where the user put it.
    void showEvent(QShowEvent* event) override;

  private:
    void draw();

    bool placed_ = false;
    FaceTracker tracker_;
    QChart* chart_ = nullptr;
    QBarSet* counts_ = nullptr;
    QScatterSeries* expected_ = nullptr;
    QBarCategoryAxis* faces_ = nullptr;
    QValueAxis* values_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* test_ = nullptr;
    QLabel* needed_ = nullptr;
    QMenu* menu_ = nullptr;
    WindowSaves* saves_ = nullptr;  ///< owned by the window
};

}  // namespace rollwick
