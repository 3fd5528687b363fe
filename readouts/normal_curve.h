// SPDX-License-Identifier: MIT
// Rollwick: the normal approximation over the bars, as a smooth curve in twips on the chart's
// scale of the moment, and the words on how far from normal the sum is.
#pragma once

#include <string>
#include <vector>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// A point on the chart, in twips (y grows downwards).
struct TwipsPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

/// One cubic Bezier piece of the curve, from the knot over one sum to the knot over the next.
struct CurvePiece {
    TwipsPoint from;
    TwipsPoint control1;
    TwipsPoint control2;
    TwipsPoint to;

    friend bool operator==(const CurvePiece&, const CurvePiece&) = default;
};

using NormalCurve = std::vector<CurvePiece>;

/// The curve of the normal counts (NormalCountsOf) across the chart of `state`: a knot over
/// the middle of each shown bar, at the height the bar of its normal count would have on the
/// chart's scale (`barStep`), the knots joined by a Catmull-Rom spline, so that the curve
/// passes through each knot with the slope of the chord between its neighbours. It may run
/// above the chart, which whoever draws it clips. Empty while there are no throws, or while
/// the exact sum cannot vary.
NormalCurve NormalCurveOf(const DiceState& state, const ExactDistribution& exact);

/// The exact skewness and excess kurtosis of the sum, to four decimals, as in "Exact skewness of
/// the sum: 0; excess kurtosis: -0.6343 (both 0 for a normal distribution)."; for a sum that
/// cannot vary, that it has neither.
std::string ShapeDescription(const ExactDistribution& exact);

}  // namespace rollwick
