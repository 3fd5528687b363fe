// SPDX-License-Identifier: MIT
// Rollwick: the window of the face tallies as the main window knows it. It plots with Qt Charts,
// so it is made in the second windows' module (ui/convergence/) by one function
// (ui/convergence_entry.h), and the main window sees it through this class alone.
#pragma once

#include <QWidget>

#include "sim/dice_state.h"

namespace rollwick {

/// A window of its own beside the main window, not modal; closing it only hides it. It shows
/// how often each face came up beside its expected count under the dice tested against, a
/// table of the counts and the face test, and the throws that test needs. Its context menu
/// holds "Copy Tallies", "Save Tallies As…" and "Save Picture As…".
class FacesWindow : public QWidget {
  public:
    /// Draws the tallies of `state`, when what they show differs from what was drawn last, and
    /// says them and the test in the window's accessible description.
    virtual void follow(const DiceState& state) = 0;

  protected:
    /// A window owned by the main window `beside`, hidden until shown.
    explicit FacesWindow(QWidget& beside) : QWidget(&beside, Qt::Window) {}
};

}  // namespace rollwick
