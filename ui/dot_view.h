// SPDX-License-Identifier: MIT
// Rollwick: one of the three dots that stand in for the dice not pictured.
#pragma once

#include <QWidget>

namespace rollwick {

/// A filled circle as large as the widget, in the palette's window-text colour.
class DotView final : public QWidget {
  public:
    explicit DotView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rollwick
