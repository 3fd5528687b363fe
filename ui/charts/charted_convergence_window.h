// SPDX-License-Identifier: MIT
// Rollwick: the convergence window drawn with Qt Charts.
#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "readouts/axis_ranges.h"
#include "readouts/convergence_lines.h"
#include "sim/dice_state.h"
#include "sim/running_record.h"
#include "ui/following_window.h"

class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace rollwick {

/// Every series has an object name: "mean" (a point for each of the record's), "exactMean",
/// "bandLow" and "bandHigh" (the edges of the area "band", through a few hundred of the record's
/// points) in the chart "meanChart"; "pValue" and "fivePercent" in "fitChart"; "evidence",
/// "twentyToOne" and the points "evidenceCrossing" (where each segment's evidence first reached
/// 20 to 1) in "evidenceChart"; and one "diceChange" line in each chart for each change of the
/// dice tested against.
class ChartedConvergenceWindow final : public FollowingWindow {
  public:
    /// Builds the window for the main window `beside`, which owns it; it stays hidden until
    /// shown.
    explicit ChartedConvergenceWindow(QWidget& beside);

    /// The smallest size at which every title, legend entry and axis label of the three plots
    /// reads whole, found by trying sizes, with a little to spare for other fonts: narrower, the
    /// mean plot's legend is cut short; lower, the evidence plot's axis title first.
    static constexpr QSize kMinimumSize{560, 660};

    /// Draws the record of `state`, when it differs from what was drawn last, and says its last
    /// point in the window's accessible description: at once while the window is hidden, as it
    /// is just before it opens, and whenever the dice are not thrown on and on; while they are,
    /// at each new checkpoint, at most once a second (RedrawsNow in
    /// readouts/redraw_pace.h), over axes that move only in steps (readouts/axis_ranges.h) and
    /// through fewer points (kLinePointsOnAndOn).
    void follow(const DiceState& state) override;

  protected:
    /// The points drawn: a row a point of the record.
    std::optional<Table> table() const override;
    /// Scales the charts' fonts, lines and marks to `viewing`'s zoom (ZoomCharts()).
    void zoomContents(const Viewing& viewing) override;
    /// Draws the three plots and every line, the band and the points in `viewing`'s colours.
    void colourContents(const Viewing& viewing) override;

  private:
    /// One of the window's three plots: a chart of values against the throws on a logarithmic
    /// axis, with a vertical line at each change of the dice.
    struct Plot {
        QChartView* view = nullptr;
        QChart* chart = nullptr;
        QLogValueAxis* throws = nullptr;
        QValueAxis* values = nullptr;
        std::vector<QLineSeries*> changes;
    };

    /// The chart `name` under `title`, with its values under `valueTitle`, in a view of this
    /// window.
    Plot plotOf(const QString& title, const char* name, const QString& valueTitle);
    /// The three plots one above the other, sharing the window's height alike, with narrow
    /// margins.
    void layOut();
    /// Empties `plot`'s lines and sets its throws axis to the record's range.
    void beginDrawing(Plot& plot) const;
    /// The mean and its band, cut to the sums the dice can throw (CutBandToSums).
    void drawMeans(ConvergenceLines lines);
    void drawFit(const ConvergenceLines& lines);
    void drawEvidence(const ConvergenceLines& lines);
    /// One vertical line in `plot` at each change of the dice, across its values' range.
    void drawChanges(Plot& plot);
    /// Draws `line`, at a change of the dice, and its legend's label in the colours of the
    /// viewing in force.
    void colourChange(QLineSeries& line) const;

    QElapsedTimer sinceDrawn_;            ///< started at the last redraw
    std::size_t pointsDrawn_ = 0;         ///< the points the record held at the last redraw
    std::uint64_t diceChangesDrawn_ = 0;  ///< DiceChanges::testedAgainst at the last redraw
    bool weightsHiddenDrawn_ = false;     ///< whether the weights were hidden then
    /// Whether the last redraw was while the dice were thrown on and on, with its axes held in
    /// steps (readouts/axis_ranges.h); at rest they are drawn again exactly.
    bool drawnOnAndOn_ = false;
    /// The sums the dice can throw at the last redraw (SumsThrown); a die's until the first.
    AxisRange sums_{kLowestLabel, kHighestLabel};
    std::vector<RecordRow> rows_;
    std::vector<std::int64_t> changes_;
    Plot meanPlot_;
    QLineSeries* mean_ = nullptr;
    QLineSeries* exactMean_ = nullptr;
    QLineSeries* bandLow_ = nullptr;
    QLineSeries* bandHigh_ = nullptr;
    QAreaSeries* band_ = nullptr;
    Plot fitPlot_;
    QLineSeries* pValue_ = nullptr;
    QLineSeries* fivePercent_ = nullptr;
    Plot evidencePlot_;
    QLineSeries* evidence_ = nullptr;
    QLineSeries* twentyToOne_ = nullptr;
    QScatterSeries* crossings_ = nullptr;
};

/// The convergence window's frame: its names, its entries and its sizes.
inline const SecondWindowFrame kConvergenceWindowFrame{
    .objectName = "convergenceWindow",
    .title = QStringLiteral("Rollwick: Convergence"),
    .menuName = "convergenceContextMenu",
    .table = {.copyName = "copyPoints",
              .copyText = QStringLiteral("Copy Points"),
              .saveName = "savePointsAs",
              .saveTitle = QStringLiteral("Save Points As"),
              .proposedName = QStringLiteral("rollwick-points.csv")},
    .pictureName = QStringLiteral("rollwick-convergence.png"),
    .opening = {720, 720},
    .minimum = ChartedConvergenceWindow::kMinimumSize};

}  // namespace rollwick
