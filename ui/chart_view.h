// SPDX-License-Identifier: MIT
// Rollwick: the histogram chart, painted from the bars of the window-held state.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "readouts/bar_tips.h"
#include "readouts/expected_marks.h"
#include "readouts/normal_curve.h"
#include "sim/dice_state.h"
#include "ui/colours.h"

namespace rollwick {

// The chart's lines and marks in pixels at the actual size; at a zoom, each is as many times
// as thick.
/// Thickness of an expected-count mark.
inline constexpr double kExpectedMarkPixels = 2.0;
/// Height and widest width of the arrowhead that points up from a mark off the scale; a slot
/// narrower than that narrows it.
inline constexpr double kOffScaleArrowPixels = 8.0;
/// Thickness of the normal approximation's curve.
inline constexpr double kNormalCurvePixels = 2.0;
/// Thickness of the axes `Line5` and `Line6`, and of their arrowheads `Line1` to `Line4`.
inline constexpr double kAxisPixels = 3.0;
inline constexpr double kArrowheadPixels = 2.0;

/// The top left corner of "p(x)" (`Label1`) beside the y axis, in twips: the corner of the
/// chart's area too.
inline constexpr double kLabel1Left = 240;
inline constexpr double kLabel1Top = 3720;

/// The part of the window that belongs to the chart, in pixels at `zoom`: the axes with their
/// arrowheads and numbers, and "p(x)" beside the y axis.
QRect ChartArea(double zoom);

/// The whole pixels of the chart at `zoom` that belong to `place`: those whose middles it holds,
/// its left and top edges in and its right and bottom edges out. The tooltip and assistive
/// technology both find a sum by them, so at every pixel they name the same bar.
QRect PixelsOf(const TipPlace& place, double zoom);

/// Paints the bars `shpBar(1..60)` at their floating-point places, the axes `Line5` and
/// `Line6` (kAxisPixels wide) and their arrowheads `Line1` to `Line4` (kArrowheadPixels wide) in
/// the palette's window-text colour, and the bars, the curve and the marks in the colours it
/// shows (today's until showColours()), all at the zoom given to setZoom(). It covers the whole
/// client area, lets every mouse event through, and draws nothing but its lines, bars, normal
/// curve and expected-count marks, so the controls around it stay visible. A mark off the scale
/// carries a small arrowhead pointing up from its middle.
class ChartView final : public QWidget {
  public:
    explicit ChartView(QWidget* parent = nullptr);

    /// Draws everything at `zoom` (1.0 at the actual size, the start) from now on, and the tips'
    /// places are found at it; the owner makes the chart as many times as large.
    void setZoom(double zoom);

    /// Takes the bars to show and repaints the places of those that changed: at once at rest,
    /// and while the dice are `throwsOnAndOn` those whose change would show (RepaintsBar in
    /// readouts/redraw_pace.h). Whatever paints, paints the bars taken last.
    void showBars(const SumTable<BarShape>& bars, bool throwsOnAndOn);
    /// Takes the expected-count marks to show over the bars and repaints exactly the places of
    /// those that changed.
    void showMarks(const ExpectedMarks& marks);
    /// Takes the normal approximation's curve to show over the bars, drawn within the chart's
    /// axes, and repaints exactly the places of its pieces that changed.
    void showNormalCurve(const NormalCurve& curve);

    /// Paints the bars, the curve and the marks in `colours` from now on, repainting them all.
    void showColours(const Colours& colours);

    /// Takes the places of the sums that have a tip (TipPlacesOf()), lowest sum first, and
    /// tells assistive technology when they differ from those it had.
    void showTipPlaces(std::vector<TipPlace> places);
    /// Where the tips' texts come from: `textOf(s)` is the tip of the sum s (BarTipOf()),
    /// formed only when a tip is shown or read.
    void setTipText(std::function<std::string(int sum)> textOf) { tipText_ = std::move(textOf); }

    /// The sum whose tip's place holds `pos`, in the chart's pixels at its zoom (PixelsOf());
    /// none off every place.
    std::optional<int> tipSumAt(const QPoint& pos) const;
    /// How many sums have a tip, and the `index`th of them (0 <= index < tipCount()).
    int tipCount() const { return static_cast<int>(tipPlaces_.size()); }
    int tipSum(int index) const { return tipPlaces_[static_cast<std::size_t>(index)].sum; }
    /// The place of the tip of `sum`, one of the sums that have one, in whole pixels
    /// (PixelsOf()), as tipSumAt() finds it.
    QRect tipRect(int sum) const;
    /// The tip of `sum` (empty until setTipText()).
    QString tipText(int sum) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SumTable<BarShape> bars_{};
    SumTable<BarShape> painted_{};  ///< each bar as its place was last repainted for
    ExpectedMarks marks_{};
    NormalCurve curve_;
    std::vector<TipPlace> tipPlaces_;
    std::function<std::string(int)> tipText_;
    const Colours* colours_ = &kTodaysColours;
    double zoom_ = 1.0;
};

}  // namespace rollwick
