// SPDX-License-Identifier: MIT
#include "ui/chart_view.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "readouts/redraw_pace.h"
#include "ui/chart_accessible.h"
#include "ui/twips.h"

namespace rollwick {

namespace {

QRectF BarRect(const BarShape& bar, double zoom) {
    return TwipsRectF(bar.left, bar.top, bar.width, bar.height, zoom);
}

bool IsDrawn(const BarShape& bar) {
    return bar.visible && bar.height > 0.0 && bar.width > 0.0;
}

// Centred on the mark's height.
QRectF MarkRect(const ExpectedMark& mark, double zoom) {
    const QRectF line = TwipsRectF(mark.left, mark.y, mark.right - mark.left, 0.0, zoom);
    const double half = kExpectedMarkPixels * zoom / 2;
    return line.adjusted(0.0, -half, 0.0, half);
}

// Standing on the middle of the mark's line, so that it reads as "more than this".
QPolygonF OffScaleArrow(const ExpectedMark& mark, double zoom) {
    const QRectF line = MarkRect(mark, zoom);
    const double arrow = kOffScaleArrowPixels * zoom;
    const double halfWidth = std::min(arrow, line.width()) / 2;
    const QPointF foot(line.center().x(), line.top());
    return QPolygonF({foot - QPointF(halfWidth, 0.0), foot + QPointF(halfWidth, 0.0),
                      foot - QPointF(0.0, arrow)});
}

// Everything a mark paints, its arrowhead with it.
QRectF MarkPlace(const ExpectedMark& mark, double zoom) {
    const QRectF line = MarkRect(mark, zoom);
    return mark.offScale ? line.united(OffScaleArrow(mark, zoom).boundingRect()) : line;
}

/// The part of the chart within the axes, in pixels, where the curve may be drawn.
QRectF PlotRect(double zoom) {
    return TwipsRectF(kAxisLeft, kAxisTop, kAxisRight - kAxisLeft, kAxisBottom - kAxisTop, zoom);
}

// A Bezier piece lies within the hull of its four points, so their bounding box, widened by
// half the pen, holds all it paints.
QRectF PieceRect(const CurvePiece& piece, double zoom) {
    const auto [left, right] =
        std::minmax({piece.from.x, piece.control1.x, piece.control2.x, piece.to.x});
    const auto [top, bottom] =
        std::minmax({piece.from.y, piece.control1.y, piece.control2.y, piece.to.y});
    const double margin = kNormalCurvePixels * zoom / 2 + 1;
    return TwipsRectF(left, top, right - left, bottom - top, zoom)
        .adjusted(-margin, -margin, margin, margin)
        .intersected(PlotRect(zoom).adjusted(-margin, -margin, margin, margin));
}

QPointF Pixels(const TwipsPoint& point, double zoom) {
    return {FromTwips(point.x, zoom), FromTwips(point.y, zoom)};
}

/// The place of a shape as `place` gives it at `zoom`.
template <typename Shape>
auto AtZoom(QRectF (*place)(const Shape&, double), double zoom) {
    return [place, zoom](const Shape& shape) { return place(shape, zoom); };
}

/// Repaints the place of an old and a new shape that differ, where each is drawn at all.
template <typename Shape, typename Place, typename Drawn>
void UpdateChanged(QWidget& widget, const Shape& was, const Shape& now, Place place, Drawn drawn) {
    if (was == now) return;
    if (drawn(was)) widget.update(place(was).toAlignedRect());
    if (drawn(now)) widget.update(place(now).toAlignedRect());
}

// The arrowheads, in twips: two strokes back from the tip of each axis.
constexpr std::array<std::array<double, 4>, 4> kArrowheads{{
    {kAxisLeft, kAxisTop, 600, 4320},       // Line1
    {kAxisLeft, kAxisTop, 840, 4320},       // Line2
    {kAxisRight, kAxisBottom, 7800, 9240},  // Line3
    {kAxisRight, kAxisBottom, 7800, 9000},  // Line4
}};

}  // namespace

QRect ChartArea(double zoom) {
    // From "p(x)" at the left to past the x axis's arrowhead, and from the top of "p(x)" to
    // below the axis numbers, all in twips.
    constexpr double left = kLabel1Left;
    constexpr double top = kLabel1Top;
    constexpr double right = kAxisRight + 240;
    constexpr double bottom = 9615;
    return TwipsRect(left, top, right - left, bottom - top, zoom);
}

QRect PixelsOf(const TipPlace& place, double zoom) {
    // The pixel from i to i + 1 is the place's when its middle, i + 0.5, lies in the place's
    // span [start, end): the first such pixel is ceil(start - 0.5), the first past it
    // ceil(end - 0.5). Two places that meet share no pixel and leave none out between them.
    const auto first = [zoom](double twips) {
        return static_cast<int>(std::ceil(FromTwips(twips, zoom) - 0.5));
    };
    const int left = first(place.left);
    const int top = first(place.top);
    return {QPoint(left, top),
            QPoint(first(place.left + place.width) - 1, first(place.top + place.height) - 1)};
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    InstallChartAccessible();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::setZoom(double zoom) {
    zoom_ = zoom;
    update();
}

void ChartView::showTipPlaces(std::vector<TipPlace> places) {
    if (places == tipPlaces_) return;
    tipPlaces_ = std::move(places);
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

std::optional<int> ChartView::tipSumAt(const QPoint& pos) const {
    for (const TipPlace& place : tipPlaces_) {
        if (PixelsOf(place, zoom_).contains(pos)) return place.sum;
    }
    return std::nullopt;
}

QRect ChartView::tipRect(int sum) const {
    for (const TipPlace& place : tipPlaces_) {
        if (place.sum == sum) return PixelsOf(place, zoom_);
    }
    return {};
}

QString ChartView::tipText(int sum) const {
    return tipText_ ? QString::fromStdString(tipText_(sum)) : QString();
}

void ChartView::showBars(const SumTable<BarShape>& bars, bool throwsOnAndOn) {
    for (std::size_t s = 1; s < bars.size(); ++s) {
        const BarShape& was = painted_[s];
        const BarShape& now = bars[s];
        if (!RepaintsBar(was, now, throwsOnAndOn)) continue;
        if (OnTheSameFoot(was, now)) {
            // Only the strip between the old and the new top changes: a flat-out burst grows
            // every bar by a few pixels, and repainting the whole of each would cost most of
            // the tick.
            const double top = std::min(was.top, now.top);
            update(TwipsRectF(now.left, top, now.width, std::max(was.top, now.top) - top, zoom_)
                       .toAlignedRect());
        } else {
            UpdateChanged(*this, was, now, AtZoom(BarRect, zoom_), IsDrawn);
        }
        painted_[s] = now;
    }
    bars_ = bars;
}

void ChartView::showMarks(const ExpectedMarks& marks) {
    const auto visible = [](const ExpectedMark& mark) { return mark.visible; };
    for (std::size_t s = 1; s < marks.size(); ++s) {
        UpdateChanged(*this, marks_[s], marks[s], AtZoom(MarkPlace, zoom_), visible);
    }
    marks_ = marks;
}

void ChartView::showNormalCurve(const NormalCurve& curve) {
    const std::size_t pieces = std::max(curve.size(), curve_.size());
    const auto drawn = [](const CurvePiece&) { return true; };
    for (std::size_t i = 0; i < pieces; ++i) {
        if (i < curve.size() && i < curve_.size()) {
            UpdateChanged(*this, curve_[i], curve[i], AtZoom(PieceRect, zoom_), drawn);
        } else {
            update(PieceRect(i < curve.size() ? curve[i] : curve_[i], zoom_).toAlignedRect());
        }
    }
    curve_ = curve;
}

void ChartView::showColours(const Colours& colours) {
    colours_ = &colours;
    update();
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRectF dirty = event->rect();
    for (std::size_t s = 1; s < bars_.size(); ++s) {
        if (!IsDrawn(bars_[s])) continue;
        const QRectF rect = BarRect(bars_[s], zoom_);
        if (rect.intersects(dirty)) painter.fillRect(rect, colours_->bar);
    }
    if (!curve_.empty()) {
        QPainterPath path(Pixels(curve_.front().from, zoom_));
        for (const CurvePiece& piece : curve_) {
            path.cubicTo(Pixels(piece.control1, zoom_), Pixels(piece.control2, zoom_),
                         Pixels(piece.to, zoom_));
        }
        painter.save();
        painter.setClipRect(PlotRect(zoom_));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours_->fit, kNormalCurvePixels * zoom_, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
        painter.restore();
    }
    for (std::size_t s = 1; s < marks_.size(); ++s) {
        const ExpectedMark& mark = marks_[s];
        if (!mark.visible || !MarkPlace(mark, zoom_).intersects(dirty)) continue;
        painter.fillRect(MarkRect(mark, zoom_), colours_->expected);
        if (mark.offScale) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours_->expected);
            painter.drawPolygon(OffScaleArrow(mark, zoom_));
            painter.restore();
        }
    }

    const QColor ink = palette().color(QPalette::WindowText);
    // The axes lie on whole pixels and stay sharp; only the slanted arrowheads are smoothed.
    painter.setPen(QPen(ink, kAxisPixels * zoom_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(TwipsLine(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom, zoom_));      // Line6
    painter.drawLine(TwipsLine(kAxisLeft, kAxisBottom, kAxisRight, kAxisBottom, zoom_));  // Line5
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, kArrowheadPixels * zoom_, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [x1, y1, x2, y2] : kArrowheads) {
        painter.drawLine(TwipsLine(x1, y1, x2, y2, zoom_));
    }
}

}  // namespace rollwick
