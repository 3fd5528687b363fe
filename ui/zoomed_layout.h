// SPDX-License-Identifier: MIT
// Rollwick: a window's layout at a zoom. The window's own layout runs at actual size, in a
// rectangle the zoom times smaller, with its margins, spacing and each control's sizes as they
// are at actual size; each control is then placed at the zoom times each of its edges, rounded
// on its own. No control is pushed along by what the rounding of those before it adds up to, so
// every control's rectangle is within a pixel of the zoom times its rectangle at actual size.
#pragma once

#include <QLayout>

class QWidget;

namespace rollwick {

class ZoomedLayout final : public QLayout {
    Q_OBJECT

  public:
    /// Becomes the layout of `window`, which has none yet, and holds `inner` (which it owns), the
    /// window's own layout: that gets the margins a window's layout has by default, and the
    /// spacing, at actual size. Controls are added to `inner` afterwards, as to any layout.
    ZoomedLayout(QWidget& window, QLayout* inner);

    /// Lays the window out at `zoom`; at 1 exactly as `inner` alone would.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

    /// Holds only `inner`: adds nothing more.
    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

  private:
    QLayout* inner_;
    double zoom_ = 1.0;
};

/// Whether `layout` is a ZoomedLayout or lies within one: its margins and spacing stay at actual
/// size at every zoom.
bool WithinZoomedLayout(const QLayout& layout);

}  // namespace rollwick
