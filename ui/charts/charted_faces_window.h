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
class QLineSeries;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

namespace rollwick {

/// Its parts have object names: the chart "facesChart" with the bar set "counts" (a bar for
/// each face, named by FaceView::names), the marks "expected" (one point a face, at its
/// expected count), the lines "interval1" to "interval6" (each face's simultaneous interval,
/// beside its bar, from its low to its high bound, on the counts' scale: the bound times the
/// faces shown) and the marks "truth" (one point a face, on its interval at its true chance
/// times the faces shown; without points while the weights are hidden); the table "facesTable"
/// (a row a face: count, expected count and contribution); the labels "faceTest",
/// "faceThrowsNeeded" and "faceTruth" (FaceView::truthText), the last two hidden while they
/// have nothing to say.
class ChartedFacesWindow final : public FollowingWindow {
  public:
    /// Builds the window for the main window `beside`, which owns it; it stays hidden until
    /// shown.
    explicit ChartedFacesWindow(QWidget& beside);

    /// The smallest size at which every title, legend entry, axis label and table column reads
    /// whole, with counts as long as ten dice thrown thousands of millions of times give, found
    /// by trying sizes, with a little to spare for other fonts: narrower, the chart's axis labels
    /// are cut short beside a table as wide as its columns; lower (below 340 with a loaded die,
    /// the throws needed and the truth shown), the table's rows.
    static constexpr QSize kMinimumSize{760, 350};

    /// Draws the tallies of `state`, when what they show differs from what was drawn last, and
    /// says them, the estimates and the test in the window's accessible description (the view
    /// and its estimates are formed only then): at once while the window
    /// is hidden, as it is just before it opens, at a reset or a change of what the faces are
    /// tested against, and whenever the dice are not thrown on and on; while they are, at most
    /// once a second (RedrawsNow in readouts/redraw_pace.h).
    void follow(const DiceState& state) override;

  protected:
    /// The tallies as drawn: a row a face.
    std::optional<Table> table() const override;
    /// Scales the charts' fonts, lines and marks to `viewing`'s zoom (ZoomCharts()).
    void zoomContents(const Viewing& viewing) override;
    /// Draws the chart, the bars, the marks and the intervals in `viewing`'s colours.
    void colourContents(const Viewing& viewing) override;

  private:
    /// What of the state drawn last tells a run set up afresh.
    struct Drawn {
        std::int64_t tallied = 0;                ///< the faces counted
        std::uint64_t testedAgainstChanges = 0;  ///< state.diceChanges.testedAgainst
        /// Hidden weights are hidden at once, the throws needed among them.
        bool weightsHidden = false;
    };

    /// The kinds of height drawBars() draws, in counts: the bars, the marks, the intervals'
    /// ends and the true counts, six of each (a value a face).
    enum HeightGroup : int { kCounts, kExpectedCounts, kLows, kHighs, kTrueCounts, kHeightGroups };
    using HeightsDrawn = std::array<double, kHeightGroups * kFaceCount>;

    /// The chart of the bars and their expected counts, in a view of this window.
    QChartView* chartView();
    /// Adds the faces' intervals and their true chances to the chart, with one entry in its
    /// legend for the intervals.
    void addEstimates();
    /// The table of the counts, a row a face.
    QTableWidget* newTable();
    /// Draws the tracker's view: its table and texts, and its bars and marks (drawBars()).
    void draw(bool throwsOnAndOn);
    /// Draws the bars of `view`'s counts, the marks of its expected counts, the faces'
    /// intervals and, while the weights show, the true chances. Thrown on and on
    /// (`throwsOnAndOn`), their axis's top moves only in steps, and they are drawn again only
    /// once one of them would move by a pixel; at rest exactly. Hidden weights clear the true
    /// chances at once.
    void drawBars(const FaceView& view, bool throwsOnAndOn);

    FaceTracker tracker_;
    Drawn drawn_;
    QElapsedTimer sinceDrawn_;                     ///< started at the last redraw
    std::array<FaceRow, kFaceCount> rowsDrawn_{};  ///< which Copy and Save…As take out
    HeightsDrawn heightsDrawn_{};                  ///< as last drawn

    QChart* chart_ = nullptr;
    QBarSet* counts_ = nullptr;
    QScatterSeries* expected_ = nullptr;
    std::array<QLineSeries*, kFaceCount> intervals_{};
    QScatterSeries* trueChances_ = nullptr;
    QBarCategoryAxis* faces_ = nullptr;
    QValueAxis* values_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* test_ = nullptr;
    QLabel* needed_ = nullptr;
    QLabel* truth_ = nullptr;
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
