// SPDX-License-Identifier: MIT
// Rollwick: the axes of values and of throws as every second window's plots add them, and the
// clean ticks an axis of values is drawn over (readouts/axis_ticks.h).
#pragma once

#include <QString>
#include <Qt>
#include <optional>

#include "readouts/axis_ticks.h"

class QChart;
class QLogValueAxis;
class QValueAxis;

namespace rollwick {

/// The most ticks an axis of a second window's plots is drawn with: few enough that their
/// labels stand apart along the shortest of them, a plot of the convergence window at its
/// smallest size.
inline constexpr int kMostTicks = 6;

/// A new axis of values titled `title`, added to `chart` at `alignment`. The chart owns it.
QValueAxis* AddValueAxis(QChart& chart, const QString& title, Qt::Alignment alignment);

/// A new logarithmic axis of throws titled `title`, added to `chart` at the bottom, with a tick
/// at each power of ten and a minor tick at each whole multiple of a decade between them. Its
/// decades are labelled as the program writes counts (1, 10, 100, 1,000, …), each on its tick,
/// by an axis of labels alone that the chart holds below it, added after it: every decade where
/// their labels stand apart across the plot, otherwise every second, every third, …
/// (DecadeStride). Series are drawn against the returned axis, never against that one. The chart
/// owns both.
QLogValueAxis* AddThrowsAxis(QChart& chart, const QString& title);

/// Draws `axis` (one of AddValueAxis()) from `ticks.low` to `ticks.high` with a tick at
/// `ticks.first` and at every `ticks.step` after it, each labelled with `ticks.decimals`
/// decimals. An unchanged range is left as it is: a new one lays the whole chart out again.
void ShowTicks(QValueAxis& axis, const AxisTicks& ticks);

/// Draws `axis` over `wanted` on the ticks TicksOver() gives for `values` with at most
/// `mostTicks` of them, within `limit` where one is given (ShowTicks); returns the range it is
/// drawn over, which holds `wanted` (where it lies within `limit`).
AxisRange ShowRange(QValueAxis& axis, const AxisRange& wanted, AxisValues values,
                    int mostTicks = kMostTicks, const std::optional<AxisRange>& limit = {});

}  // namespace rollwick
