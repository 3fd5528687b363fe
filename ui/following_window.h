// SPDX-License-Identifier: MIT
// Rollwick: a second window that follows the run (the convergence window, the face tallies) as
// the main window knows it. Each plots with Qt Charts, which the program loads only when one is
// first asked for: the window is made in the charts' module (ui/charts/) by one function
// (ui/charts_entry.h), and the main window sees it through this class, which offers what the
// main window calls and no more.
#pragma once

#include "sim/dice_state.h"
#include "ui/second_window.h"

namespace rollwick {

/// A second window (SecondWindow) whose closing only hides it.
class FollowingWindow : public SecondWindow {
  public:
    /// Draws what the window shows of `state`, when it differs from what was drawn last, and
    /// says it in the window's accessible description. The main window calls it after each of
    /// its own draws while the window is shown, and before showing it.
    virtual void follow(const DiceState& state) = 0;

  protected:
    using SecondWindow::SecondWindow;
};

}  // namespace rollwick
