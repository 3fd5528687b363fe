// SPDX-License-Identifier: MIT
// Rollwick: the progress of a run of experiments as the windows that run one show it (the
// results of repeated experiments, the power curve): a bar, a line that tells the experiments
// done and the time left, and Cancel, looked at on a timer of the window's while the run goes on.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "sim/work_done.h"

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace rollwick {

/// How far a run is, as the progress reads it.
struct RunState {
    std::int64_t done = 0;  ///< experiments finished so far
    WorkDone work;          ///< the run's work done so far, each experiment weighed by its cost
    bool finished = false;  ///< all done, or cancelled and stopped
    bool cancelled = false;
};

/// The bar "progress", its line "progressText" and the button "cancel", children of the window.
class RunProgress final : public QObject {
  public:
    /// How often the window looks at the run while it goes on.
    static constexpr int kIntervalMs = 100;

    /// The controls of a run of `experiments` experiments (at least 1) in `window`; Cancel calls
    /// `cancel`, and from start() on the timer calls `look` every kIntervalMs.
    RunProgress(QWidget& window, std::int64_t experiments, std::function<void()> look,
                std::function<void()> cancel);

    /// Puts the bar and Cancel on one line, and the progress line under them, into `layout`.
    void addTo(QBoxLayout& layout) const;
    /// Starts the clock of the time left and the timer, as the run starts.
    void start();
    /// Stops the timer; nothing more is looked at.
    void stop();
    /// Greys Cancel out, once it has been pressed or the run is over.
    void disableCancel();

    /// Shows `run`: the bar at its share of the work, and the line while it runs
    /// (RunningProgressText(), which keeps counting up until the run has finished so that "done
    /// in" comes with the results), once it has finished (ProgressText()), and after a cancel
    /// (CancelledText()). Once it has finished, stops the timer and greys Cancel out. Returns the
    /// line shown.
    std::string show(const RunState& run);

  private:
    std::int64_t experiments_;
    QElapsedTimer sinceStart_;
    QTimer* timer_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace rollwick
