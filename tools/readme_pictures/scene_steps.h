// SPDX-License-Identifier: MIT
// The README's scenes: the steps that set the program's windows up as a user would, through
// their controls, the actions of their menus (found by object name) and their public calls. A
// step that cannot be taken throws SceneFault, so that no picture of a scene set up otherwise
// than it says is saved.
#pragma once

#include <functional>
#include <stdexcept>

class QAction;
class QWidget;

namespace rollwick::scenes {

/// A step of a scene that could not be taken, said in a sentence that names it.
class SceneFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// `window`'s action `name` (such as "showExactDistribution"), in it or in any of its menus;
/// throws SceneFault when it has none of that name.
QAction& ActionOf(const QWidget& window, const char* name);

/// Triggers `window`'s action `name`; throws SceneFault when it has none or it is disabled.
void Trigger(const QWidget& window, const char* name);

/// Clicks `window`'s control `name` (such as "Command2", or "btnProbs(0)", which acts on the
/// press) with the left mouse button; throws SceneFault when it has none of that name.
void Click(const QWidget& window, const char* name);

/// Chooses `text` in `window`'s box `name` (such as "Two Dice" in "cmbDice"), as the tests of
/// the window choose it; throws SceneFault when it has no such box or the box no such choice.
void ChooseInBox(const QWidget& window, const char* name, const char* text);

/// Runs the event loop until `done` holds. A run that is not done within a bound far beyond any
/// scene's has hung: it throws SceneFault, which names the run as `what`.
void RunUntil(const std::function<bool()>& done, const char* what);

/// Delivers every event posted so far, the layouts and the repaints among them, so that a window
/// grabbed next shows what was set up.
void Settle();

}  // namespace rollwick::scenes
