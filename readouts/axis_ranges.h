// SPDX-License-Identifier: MIT
// Rollwick: the ranges the convergence window's axes are drawn over. An axis whose range moves
// lays out its ticks and labels again, and every line of its plot with them, which is most of a
// redraw; thrown on and on, a range that moves only in steps is laid out again a few times a
// decade of the throws rather than at every redraw. At rest every range is the one the points
// need, rounded out only to the ticks of its axis (readouts/axis_ticks.h).
#pragma once

#include <optional>

namespace rollwick {

/// A range of an axis, from `low` to `high`.
struct AxisRange {
    double low = 0.0;
    double high = 1.0;

    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

/// The least of 1, 2 or 5 times a power of ten at or above `top` (above 0), where an axis that
/// must reach `top` ends while it moves only in steps: 1, 2, 5, 10, 20, 50, …
double SteppedTop(double top);

/// The top of a logarithmic throws axis from 1 whose last point stands at `last` throws: `last`,
/// and at least 10 so that the axis spans a decade. Thrown on and on (`throwsOnAndOn`), the
/// least of 1, 2 or 5 times a power of ten at or above that: on a logarithmic axis the last
/// point then reaches at least nine tenths of the way across once the run passes 10^6 throws.
double ThrowsAxisTop(double last, bool throwsOnAndOn);

/// The range of a value axis that the points need, `wanted`, drawn where it was `drawn` before
/// (none yet). At rest (not `throwsOnAndOn`), or with nothing drawn, `wanted`. Thrown on and on,
/// `drawn` while it holds `wanted` and spans at most twice as much; otherwise `wanted` widened
/// by a quarter of its span either side, so that the points may wander that far, or close in to
/// two thirds of their span, before the axis is laid out again.
AxisRange HeldAxisRange(const std::optional<AxisRange>& drawn, const AxisRange& wanted,
                        bool throwsOnAndOn);

}  // namespace rollwick
