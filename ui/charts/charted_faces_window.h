// SPDX-License-Identifier: MIT
// Rollwick: the window of the face tallies, drawn with Qt Charts.
#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "readouts/face_readouts.h"
#include "sim/dice_state.h"
#include "ui/following_window.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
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
    /// Builds the window for the main window `beside`, which owns it; it stays hidden until
    /// shown.
    explicit ChartedFacesWindow(QWidget& beside);

    /// The smallest size at which every title, legend entry, axis label and table column reads
    /// whole, with counts as long as ten dice thrown thousands of millions of times give, found
    /// by trying sizes, with a little to spare for other fonts: narrower, the chart's axis labels
    /// are cut short beside a table as wide as its columns; lower, the table's rows.
    static constexpr QSize kMinimumSize{760, 300};

    /// Draws the tallies of `state`, when what they show differs from what was drawn last, and
    /// says them and the test in the window's accessible description: at once while the window
    /// is hidden, as it is just before it opens, at a reset or a change of what the faces are
    /// tested against, and whenever the dice are not thrown on and on; while they are, at most
    /// once a second (RedrawsNow in readouts/redraw_pace.h).
    void follow(const DiceState& state) override;

  protected:
    /// The tallies as drawn: a row a face.
    std::optional<Table> table() const override;

  private:
    /// What of the state drawn last tells a run set up afresh.
    struct Drawn {
        std::int64_t tallied = 0;                ///< the faces counted
        std::uint64_t testedAgainstChanges = 0;  ///< state.diceChanges.testedAgainst
        /// Hidden weights are hidden at once, the throws needed among them.
        bool weightsHidden = false;
    };

    /// The chart of the bars and their expected counts, in a view of this window.
    QChartView* chartView();
    /// The table of the counts, a row a face.
    QTableWidget* newTable();
    /// Draws the tracker's view: its table and texts, and its bars and marks (drawBars()).
    void draw(bool throwsOnAndOn);
    /// Draws the bars of `view`'s counts and the marks of its expected counts. Thrown on and on
    /// (`throwsOnAndOn`), their axis's top moves only in steps, and they are drawn again only
    /// once one of them would move by a pixel; at rest exactly.
    void drawBars(const FaceView& view, bool throwsOnAndOn);

    FaceTracker tracker_;
    /// Whether the tracker holds tallies not drawn yet, held back while thrown on and on.
    bool pending_ = false;
    Drawn drawn_;
    QElapsedTimer sinceDrawn_;                     ///< started at the last redraw
    std::array<FaceRow, kFaceCount> rowsDrawn_{};  ///< which Copy and Save…As take out
    /// The bars' and then the marks' heights as last drawn.
    std::array<double, 2 * kFaceCount> heightsDrawn_{};
    QChart* chart_ = nullptr;
    QBarSet* counts_ = nullptr;
    QScatterSeries* expected_ = nullptr;
    QBarCategoryAxis* faces_ = nullptr;
    QValueAxis* values_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* test_ = nullptr;
    QLabel* needed_ = nullptr;
};

/// The face tallies' frame: its names, its entries and its sizes.
inline const SecondWindowFrame kFacesWindowFrame{
    .objectName = "facesWindow",
    .title = QStringLiteral("Rollwick: Face Tallies"),
    .menuName = "facesContextMenu",
    .table = {.copyName = "copyTallies",
              .copyText = QStringLiteral("Copy Tallies"),
              .saveName = "saveTalliesAs",
              .saveTitle = QStringLiteral("Save Tallies As"),
              .proposedName = QStringLiteral("rollwick-faces.csv")},
    .pictureName = QStringLiteral("rollwick-faces.png"),
    .opening = {760, 520},
    .minimum = ChartedFacesWindow::kMinimumSize};

}  // namespace rollwick
