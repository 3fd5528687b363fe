// SPDX-License-Identifier: MIT
// Rollwick: a second window that follows the run (the convergence window, the face tallies) as
// the main window knows it. Each plots with Qt Charts, which the program loads only when one is
// first asked for: the window is made in a module of its own (ui/charts/) by one function
// (ui/charts_entry.h), and the main window sees it through this class, which offers what
// the main window calls and no more.
#pragma once

#include <QWidget>

#include "sim/dice_state.h"

namespace rollwick {

/// A window of its own beside the main window, not modal; closing it only hides it.
class FollowingWindow : public QWidget {
  public:
    /// Draws what the window shows of `state`, when it differs from what was drawn last, and
    /// says it in the window's accessible description. The main window calls it after each of
    /// its own draws while the window is shown, and before showing it.
    virtual void follow(const DiceState& state) = 0;

  protected:
    /// A window owned by the main window `beside`, hidden until shown.
    explicit FollowingWindow(QWidget& beside) : QWidget(&beside, Qt::Window) {}
};

}  // namespace rollwick
