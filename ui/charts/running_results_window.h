// SPDX-License-Identifier: MIT
// Rollwick: what the two windows of repeated experiments share, whatever runs their experiments
// (one number of throws, or the power curve's twelve): the run, its progress with the time left
// and Cancel, and its stop, at a cancel, at the window's close and as the window goes.
#pragma once

#include <QCloseEvent>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/charts/run_progress.h"
#include "ui/experiment_results_window.h"

namespace rollwick {

/// A results window (ExperimentResultsWindow) whose experiments a `Runner` runs: a runner with
/// done(), workDone(), finished(), cancelled() and cancel(), which cancels and waits for its
/// workers as it is destroyed. While the experiments run, the window shows their progress; once
/// they have all finished, what they found (showOutcome()).
template <typename Runner>
class RunningResultsWindow : public ExperimentResultsWindow {
  public:
    /// Cancels the experiments if they still run, and waits for them to stop.
    ~RunningResultsWindow() override { stopRunning(); }

    /// Whether the experiments have finished or stopped after a cancel.
    bool finished() const { return !runner_ || runner_->finished(); }

    /// Looks at the experiments' progress and shows it; once they have all finished, shows what
    /// they found. The window's timer calls it every RunProgress::kIntervalMs while they run.
    void showProgress() {
        if (!runner_ || outcomeShown()) return;
        const RunState run{.done = runner_->done(),
                           .work = runner_->workDone(),
                           .finished = runner_->finished(),
                           .cancelled = runner_->cancelled()};
        const std::string text = progress_->show(run);
        // Until what they found is shown, the description is the progress line.
        if (!run.finished || run.cancelled) {
            setAccessibleDescription(QString::fromStdString(text));
            return;
        }
        showOutcome();
    }

    /// Stops the experiments (within 100 ms); the window then says how many were done, and
    /// shows nothing of what they found.
    void cancel() {
        if (!runner_) return;
        runner_->cancel();
        progress_->disableCancel();
        showProgress();
    }

  protected:
    /// A window owned by the main window `beside`, framed as `frame` says, for a run of
    /// `experiments` experiments in all, which start().
    RunningResultsWindow(QWidget& beside, const SecondWindowFrame& frame, std::int64_t experiments)
        : ExperimentResultsWindow(beside, frame),
          progress_(new RunProgress(
              *this, experiments, [this] { showProgress(); }, [this] { cancel(); })) {}

    /// Starts the experiments `runner` runs, once the window is built, and shows their progress.
    void start(std::unique_ptr<Runner> runner) {
        runner_ = std::move(runner);
        progress_->start();
        showProgress();
    }

    /// Whether what the experiments found is shown already.
    virtual bool outcomeShown() const = 0;
    /// Shows what the experiments found, once every one has finished and none was cancelled.
    virtual void showOutcome() = 0;

    /// The runner of the experiments, once start() has been called.
    const Runner& runner() const { return *runner_; }
    /// The bar, its line and Cancel, for the window to lay out.
    const RunProgress& progress() const { return *progress_; }

    /// Cancels the experiments and waits for them before the window goes.
    void closeEvent(QCloseEvent* event) override {
        stopRunning();
        event->accept();
    }

  private:
    /// Stops the experiments if they run, and waits for their workers.
    void stopRunning() {
        progress_->stop();
        if (!runner_ || runner_->finished()) return;
        runner_->cancel();
        runner_.reset();  // waits for the workers
    }

    std::unique_ptr<Runner> runner_;
    RunProgress* progress_;  ///< owned by the window
};

}  // namespace rollwick
