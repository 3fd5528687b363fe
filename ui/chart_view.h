// SPDX-License-Identifier: MIT
// Rollwick: the histogram chart, painted from the bars of the window-held state.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "sim/dice_state.h"

namespace rollwick {

/// Colour of every bar: solid, without a border.
inline const QColor kBarColour{0, 64, 0};

/// Paints the bars `shpBar(1..60)` at their floating-point places, the axes `Line5` and
/// `Line6` (3 pixels wide) and their arrowheads `Line1` to `Line4` (2 pixels wide) in the
/// palette's window-text colour. It covers the whole client area, lets every mouse event
/// through, and draws nothing but its lines and bars, so the controls around it stay visible.
class ChartView final : public QWidget {
  public:
    using Bars = std::array<BarShape, kMaxSum + 1>;

    explicit ChartView(QWidget* parent = nullptr);

    /// Takes the bars to show and repaints exactly the places of those that changed.
    void showBars(const Bars& bars);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Bars bars_{};
};

}  // namespace rollwick
