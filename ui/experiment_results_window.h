// SPDX-License-Identifier: MIT
// Rollwick: the results window of Repeat the Experiment as the main window knows it. It plots
// with Qt Charts, so it is made in the charts' module (ui/charts/) by the
// module's second function (ui/charts_entry.h), and the main window sees it through this
// class, which offers what the main window calls and no more.
#pragma once

#include "sim/experiments.h"
#include "ui/second_window.h"

namespace rollwick {

/// A second window (SecondWindow) that runs the experiments of its plan from the moment it is
/// made: it shows their progress with Cancel while they run, and their results once they are
/// done. Closing it cancels the experiments, waits for them to stop and deletes the window. Its
/// context menu holds its table's Copy and Save…As entries ("Copy Results" and "Save Results
/// As…" for one number of throws, "Copy Power Curve" and "Save Power Curve As…" for the power
/// curve) and "Save Picture As…".
class ExperimentResultsWindow : public SecondWindow {
  public:
    /// Withholds (true) or shows the test's power at the experiments' throws, which would tell
    /// hidden weights; the shares rejected show either way.
    virtual void showWeightsHidden(bool hidden) = 0;

  protected:
    using SecondWindow::SecondWindow;
};

}  // namespace rollwick
