// SPDX-License-Identifier: MIT
// Rollwick: one of the three dots that stand in for the dice not pictured.
#pragma once

#include <QWidget>

namespace rollwick {

/// A filled circle as large as the widget, in the palette's window-text colour, with a border
/// a pixel wide at the actual size.
class DotView final : public QWidget {
  public:
    explicit DotView(QWidget* parent = nullptr);

    /// Draws the border at `zoom` (1.0 at the actual size, the start) from now on; the owner
    /// makes the widget as many times as large.
    void setZoom(double zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double zoom_ = 1.0;
};

}  // namespace rollwick
