// SPDX-License-Identifier: MIT
#include "ui/chart_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/twips.h"

namespace rollwick {

namespace {

QRectF barRect(const BarShape& bar) {
    return twipsRectF(bar.left, bar.top, bar.width, bar.height);
}

bool drawn(const BarShape& bar) {
    return bar.visible && bar.height > 0.0 && bar.width > 0.0;
}

// The arrowheads, in twips: two strokes back from the tip of each axis.
constexpr std::array<std::array<double, 4>, 4> kArrowheads{{
    {kAxisLeft, kAxisTop, 600, 4320},       // Line1
    {kAxisLeft, kAxisTop, 840, 4320},       // Line2
    {kAxisRight, kAxisBottom, 7800, 9240},  // Line3
    {kAxisRight, kAxisBottom, 7800, 9000},  // Line4
}};

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::showBars(const Bars& bars) {
    for (std::size_t s = 1; s < bars.size(); ++s) {
        if (bars[s] == bars_[s]) continue;
        if (drawn(bars_[s])) update(barRect(bars_[s]).toAlignedRect());
        if (drawn(bars[s])) update(barRect(bars[s]).toAlignedRect());
    }
    bars_ = bars;
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF dirty = event->rect();
    for (std::size_t s = 1; s < bars_.size(); ++s) {
        if (!drawn(bars_[s])) continue;
        const QRectF rect = barRect(bars_[s]);
        if (rect.intersects(dirty)) painter.fillRect(rect, kBarColour);
    }

    const QColor ink = palette().color(QPalette::WindowText);
    // The axes lie on whole pixels and stay sharp; only the slanted arrowheads are smoothed.
    painter.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(twipsLine(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom));      // Line6
    painter.drawLine(twipsLine(kAxisLeft, kAxisBottom, kAxisRight, kAxisBottom));  // Line5
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [x1, y1, x2, y2] : kArrowheads) painter.drawLine(twipsLine(x1, y1, x2, y2));
}

}  // namespace rollwick
