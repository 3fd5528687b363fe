// SPDX-License-Identifier: MIT
// Rollwick: mouse presses on a control, with their button, and nothing else.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace rollwick {

/// Mouse button codes as the handlers take them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kOtherButton = 0;  ///< any other button, which no handler acts on

/// Watches one widget and calls `onPress` with the button code of every mouse press on it
/// (the second press of a double click included). Keyboard activation never calls it, so a
/// button watched this way reacts to the mouse alone. The press still reaches the widget.
class PressWatcher final : public QObject {
  public:
    PressWatcher(QWidget* target, std::function<void(int button)> onPress);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(int)> onPress_;
};

}  // namespace rollwick
