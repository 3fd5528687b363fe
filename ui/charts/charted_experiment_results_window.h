// SPDX-License-Identifier: MIT
// Rollwick: the results window of Repeat the Experiment, drawn with Qt Charts.
#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "sim/experiments.h"
#include "ui/charts/run_progress.h"
#include "ui/charts/running_results_window.h"

class QBarSet;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace rollwick {

/// Its controls have object names: the progress bar "progress" and its line "progressText",
/// the button "cancel"; the chart "pValueChart", with the bar set "pValueCounts" (one bar per
/// bin of PValueBinsOf()) and the line "uniformLine" at the count per bin that p-values spread
/// evenly would give; the labels "atEnd", "power" beside it, "whenPeeking", "byEvidence" and
/// "seed".
class ChartedExperimentResultsWindow final : public RunningResultsWindow<ExperimentRunner> {
  public:
    /// Builds the window for the main window `beside`, which owns it, and starts `plan`'s
    /// experiments on `pool`'s threads; it stays hidden until shown. The pool outlives the window.
    ChartedExperimentResultsWindow(QWidget& beside, const ExperimentPlan& plan,
                                   ExperimentPool& pool);

    /// How often the window looks at the experiments' progress while they run.
    static constexpr int kProgressIntervalMs = RunProgress::kIntervalMs;

    /// The smallest size at which every title, legend entry, axis label and line of the results
    /// reads whole, found by trying sizes, with a little to spare for other fonts: narrower, the
    /// legend's line is cut short; lower, the chart's axis labels.
    static constexpr QSize kMinimumSize{660, 460};

    void showWeightsHidden(bool hidden) override;

  protected:
    /// One row per experiment, once the results are in; none until then.
    std::optional<Table> table() const override;
    /// Scales the charts' fonts, lines and marks to `viewing`'s zoom (ZoomCharts()).
    void zoomContents(const Viewing& viewing) override;
    /// Draws the chart, its bars and the line of the even spread in `viewing`'s colours.
    void colourContents(const Viewing& viewing) override;
    /// Whether the shares, the power and the histogram are shown.
    bool outcomeShown() const override { return resultsShown_; }
    /// The shares, the power and the histogram, once every experiment is done.
    void showOutcome() override;

  private:
    /// The chart of the final p-values, in a view of this window.
    QChartView* chartView();
    /// Lays out the progress, the chart `view` and the results' lines.
    void layOut(QChartView& view);
    /// The texts of the shares and the power, as the weights are now shown or hidden.
    void showShares();

    const ExperimentPlan plan_;
    bool weightsHidden_;
    bool resultsShown_ = false;
    QBarSet* counts_ = nullptr;
    QLineSeries* uniform_ = nullptr;
    QValueAxis* countsAxis_ = nullptr;
    QLabel* atEnd_ = nullptr;
    QLabel* power_ = nullptr;
    QLabel* whenPeeking_ = nullptr;
    QLabel* byEvidence_ = nullptr;
    QLabel* seed_ = nullptr;
};

/// The results window's frame: its names, its entries and its sizes; closed, it is deleted.
inline const SecondWindowFrame kExperimentResultsWindowFrame{
    .objectName = "experimentResultsWindow",
    .title = QStringLiteral("Rollwick: Repeated Experiments"),
    .menuName = "experimentResultsContextMenu",
    .table = {.copyName = "copyResults",
              .copyText = QStringLiteral("Copy Results"),
              .saveName = "saveResultsAs",
              .saveTitle = QStringLiteral("Save Results As"),
              .proposedName = QStringLiteral("rollwick-experiments.csv")},
    .pictureName = QStringLiteral("rollwick-experiments.png"),
    .opening = {720, 600},
    .minimum = ChartedExperimentResultsWindow::kMinimumSize,
    .deletedOnClose = true};

}  // namespace rollwick
