// SPDX-License-Identifier: MIT
// Rollwick: mouse presses on a control, with their button, and nothing else.
#pragma once

#include <QObject>
#include <functional>

#include "sim/mouse_button.h"

class QWidget;

namespace rollwick {

/// Watches one widget and calls `onPress` with the button of every mouse press on it
/// (the second press of a double click included). Keyboard activation never calls it, so a
/// button watched this way reacts to the mouse alone. The press still reaches the widget.
class PressWatcher final : public QObject {
  public:
    PressWatcher(QWidget* target, std::function<void(MouseButton button)> onPress);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(MouseButton)> onPress_;
};

}  // namespace rollwick
