// SPDX-License-Identifier: MIT
// Rollwick: what the weight buttons and the small dice offer assistive technology. The mouse
// changes them with a left or a right press; a screen reader gets the same two presses as the
// actions increase and decrease, and nothing else, since nothing else does anything.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "sim/mouse_button.h"

class QWidget;

namespace rollwick {

/// The presses of one face control and the number they change.
struct FacePresses {
    std::function<void(MouseButton button)> press;  ///< runs a left or a right mouse press
    /// The weight or label that the presses change; nothing while it is not to be told.
    std::function<std::optional<int>()> value;
    int minimum = 0;  ///< the least value a press can leave
    int maximum = 0;  ///< the greatest value a press can reach
};

/// Gives `control` an accessible interface of a spin box: its name is the control's accessible
/// name or, for a button, its caption; its description is its tooltip; its value is
/// `presses.value()`, or none while that is empty; its actions are exactly increase, running a left
/// press, and decrease, running a right press. It must be attached before anything asks for the
/// control's accessible interface (Qt keeps the first one it makes), so attach it right after the
/// control is built. Owned by `control`; mouse and keyboard are left as they are.
class FaceActions final : public QObject {
    Q_OBJECT

  public:
    FaceActions(QWidget* control, FacePresses presses);

    /// Runs the press with `button`, left or right.
    void press(MouseButton button) const { presses_.press(button); }
    /// The number the presses change, now; nothing while it is not to be told.
    std::optional<int> value() const { return presses_.value(); }
    int minimum() const { return presses_.minimum; }
    int maximum() const { return presses_.maximum; }

  private:
    FacePresses presses_;
};

}  // namespace rollwick
