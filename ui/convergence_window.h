// SPDX-License-Identifier: MIT
// Rollwick: the convergence window as the main window knows it. It plots with Qt Charts, which
// the program loads only when the window is first asked for: the window is made in a module of
// its own (ui/convergence/) by one function (ui/convergence_entry.h), and the main window sees
// it through this class, which offers what the main window calls and no more.
#pragma once

#include <QWidget>

#include "sim/dice_state.h"

namespace rollwick {

/// A window of its own beside the main window, not modal; closing it only hides it. It plots
/// the running record against the number of throws on a logarithmic axis: the running mean in
/// the band of two standard errors around the exact mean, and the fit's p-value against the 5%
/// level. Its context menu holds "Copy Points", "Save Points As…" and "Save Picture As…".
class ConvergenceWindow : public QWidget {
  public:
    /// Draws the record of `state`, when it differs from what was drawn last, and says its last
    /// point in the window's accessible description: at once while the window is hidden, as it
    /// is just before it opens, and whenever the dice are not thrown on and on; while they are,
    /// at each new checkpoint, at most once a second (RedrawsNow in
    /// readouts/redraw_pace.h).
    virtual void follow(const DiceState& state) = 0;

  protected:
    /// A window owned by the main window `beside`, hidden until shown.
    explicit ConvergenceWindow(QWidget& beside) : QWidget(&beside, Qt::Window) {}
};

}  // namespace rollwick
