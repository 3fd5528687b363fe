// SPDX-License-Identifier: MIT
// Rollwick: the results window of Repeat the Experiment, drawn with Qt Charts.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "sim/experiments.h"
#include "ui/experiment_results_window.h"

class QAction;
class QBarSet;
class QLabel;
class QLineSeries;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QValueAxis;

namespace rollwick {

class WindowSaves;

/// Its controls have object names: the progress bar "progress" and its line "progressText",
/// the button "cancel"; the chart "pValueChart", with the bar set "pValueCounts" (one bar per
/// bin of PValueBinsOf()) and the line "uniformLine" at the count per bin that p-values spread
/// evenly would give; the labels "atEnd", "power" beside it, "whenPeeking", "byEvidence" and
/// "seed".
class ChartedExperimentResultsWindow final : public ExperimentResultsWindow {
  public:
    /// Builds the window for the main window `beside`, which owns it, placed beside it, and
    /// starts `request`'s experiments; it stays hidden until shown.
    ChartedExperimentResultsWindow(QWidget& beside, const ExperimentRequest& request);
    /// Cancels the experiments if they still run, and waits for them to stop.
    ~ChartedExperimentResultsWindow() override;

    /// How often the window looks at the experiments' progress while they run.
    static constexpr int kProgressIntervalMs = 100;

    void showWeightsHidden(bool hidden) override;

    /// Whether the experiments have finished or stopped after a cancel.
    bool finished() const;

    /// Looks at the experiments' progress and shows it; once they have all finished, shows their
    /// results. The window's timer calls it every kProgressIntervalMs while they run.
    void showProgress();

    /// Stops the experiments (within 100 ms); the window then says how many were done, and
    /// shows no results.
    void cancel();

    /// Puts one row per experiment on the clipboard as tab-separated text, with the user's
    /// decimal point. Does nothing until the results are in.
    void copyResults() const;
    /// Writes one row per experiment as CSV to `fileName`, whole or not at all; says why in a
    /// message box that does not block when it cannot. Returns whether the file was written;
    /// only then does the file's folder become the dialogs' start. Writes nothing, and returns
    /// false, until the results are in.
    bool saveResults(const QString& fileName);
    /// Writes the window as a PNG picture to `fileName`, as saveResults() writes.
    bool savePicture(const QString& fileName);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    /// Cancels the experiments and waits for them before the window goes.
    void closeEvent(QCloseEvent* event) override;

  private:
    /// The shares, the power and the histogram, once every experiment is done.
    void showResults();
    /// The texts of the shares and the power, as the weights are now shown or hidden.
    void showShares();
    /// Stops the experiments if they run, and waits for their workers.
    void stopRunning();

    std::unique_ptr<ExperimentRunner> runner_;
    const ExperimentPlan plan_;
    const bool testedAgainstFair_;
    bool weightsHidden_;
    bool resultsShown_ = false;
    QElapsedTimer sinceStart_;
    QTimer* progressTimer_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QBarSet* counts_ = nullptr;
    QLineSeries* uniform_ = nullptr;
    QValueAxis* countsAxis_ = nullptr;
    QLabel* atEnd_ = nullptr;
    QLabel* power_ = nullptr;
    QLabel* whenPeeking_ = nullptr;
    QLabel* byEvidence_ = nullptr;
    QLabel* seed_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* saveResults_ = nullptr;
    WindowSaves* saves_ = nullptr;  ///< owned by the window
};

}  // namespace rollwick
