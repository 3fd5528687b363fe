// SPDX-License-Identifier: MIT
// Rollwick: the power curve window of Repeat the Experiment, drawn with Qt Charts.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "readouts/power_curve_readouts.h"
#include "sim/power_curve_runner.h"
#include "ui/charts/run_progress.h"
#include "ui/charts/running_results_window.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace rollwick {

/// A results window (ExperimentResultsWindow) that runs the experiments of a power curve's plan
/// from the moment it is made, and once they are done draws, over the throws on a log scale (the
/// series' x being the throws, the axis labelled at the powers of ten around them), the
/// share rejected at the end at each number of throws and the share rejected by the evidence,
/// each with its 95% interval, the law's power as a line and the throws needed as a mark. Its
/// controls have object names: the progress bar "progress", its line "progressText" and the
/// button "cancel"; the chart "powerCurveChart", with the series "atEndPoints",
/// "evidencePoints", "powerLine", "neededMark" and, one per point, "atEndInterval" and
/// "evidenceInterval"; the labels "heading" and "seed". While the weights are hidden the power
/// line, the mark, and the power in the description and the table are withheld.
class ChartedPowerCurveWindow final : public RunningResultsWindow<PowerCurveRunner> {
  public:
    /// Builds the window for the main window `beside`, which owns it, and starts `plan`'s
    /// experiments on `pool`'s threads; it stays hidden until shown. The pool outlives the window.
    ChartedPowerCurveWindow(QWidget& beside, const PowerCurvePlan& plan, ExperimentPool& pool);

    /// The smallest size at which every title, legend entry, axis label and line reads whole,
    /// found by trying sizes, with a little to spare for other fonts: narrower, the legend's last
    /// entry is cut short.
    static constexpr QSize kMinimumSize{620, 440};

    void showWeightsHidden(bool hidden) override;

  protected:
    /// One row per number of throws, once the curve is drawn; none until then.
    std::optional<Table> table() const override;
    /// Scales the charts' fonts, lines and marks to `viewing`'s zoom (ZoomCharts()).
    void zoomContents(const Viewing& viewing) override;
    /// Draws the chart, the points, the intervals, the power's line and the mark of the throws
    /// needed in `viewing`'s colours.
    void colourContents(const Viewing& viewing) override;
    /// Whether the curve is drawn.
    bool outcomeShown() const override { return !points_.empty(); }
    /// The points, their intervals and the law's line, once every experiment is done.
    void showOutcome() override;

  private:
    /// The chart of the curve, its series empty until the experiments are done.
    QChartView* chartView();
    /// The series of the shares at the points, and the line and the mark of the law.
    void addSeries(QChart& chart);
    /// Lays out the progress, the chart `view` and the lines of text.
    void layOut(QChartView& view);
    /// What tells the weights, shown or withheld as they are now; and the description.
    void showWhatTellsTheWeights();

    const PowerCurvePlan plan_;
    bool weightsHidden_;
    std::vector<PowerCurvePoint> points_;  ///< none until the curve is drawn
    QChart* chart_ = nullptr;
    QLogValueAxis* throwsAxis_ = nullptr;
    QValueAxis* sharesAxis_ = nullptr;
    QScatterSeries* atEnd_ = nullptr;
    QScatterSeries* byEvidence_ = nullptr;
    QLineSeries* power_ = nullptr;
    QLineSeries* needed_ = nullptr;
    QLabel* heading_ = nullptr;
};

/// The power curve window's frame: its names, its entries and its sizes; closed, it is deleted.
inline const SecondWindowFrame kPowerCurveWindowFrame{
    .objectName = "powerCurveWindow",
    .title = QStringLiteral("Rollwick: Power Curve"),
    .menuName = "powerCurveContextMenu",
    .table = {.copyName = "copyPowerCurve",
              .copyText = QStringLiteral("Copy Power Curve"),
              .saveName = "savePowerCurveAs",
              .saveTitle = QStringLiteral("Save Power Curve As"),
              .proposedName = QStringLiteral("rollwick-power-curve.csv")},
    .pictureName = QStringLiteral("rollwick-power-curve.png"),
    .opening = {760, 640},
    .minimum = ChartedPowerCurveWindow::kMinimumSize,
    .deletedOnClose = true};

}  // namespace rollwick
