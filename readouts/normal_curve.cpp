// SPDX-License-Identifier: MIT
#include "readouts/normal_curve.h"

#include <algorithm>
#include <cstdint>

#include "readouts/numbers.h"
#include "sim/histogram.h"
#include "stats/normal_approximation.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

TwipsPoint Towards(const TwipsPoint& knot, const TwipsPoint& from, const TwipsPoint& to) {
    // A Catmull-Rom spline through the knots is, piece by piece, the Bezier curve whose control
    // points lie a sixth of the chord between the knot's neighbours away from each knot.
    return {knot.x + (to.x - from.x) / 6, knot.y + (to.y - from.y) / 6};
}

}  // namespace

NormalCurve NormalCurveOf(const DiceState& state, const ExactDistribution& exact) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws == 0 || !exact.skewness) return {};
    const auto counts = NormalCountsOf(exact, throws);

    std::vector<TwipsPoint> knots;
    for (int s = 1; s <= kMaxSum; ++s) {
        const BarShape& bar = state.controls.shpBar[s];
        if (!bar.visible) continue;
        knots.push_back({bar.left + bar.width / 2, kAxisBottom - counts[s] * state.barStep});
    }
    NormalCurve curve;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // At either end the missing neighbour is the end knot itself.
        const TwipsPoint& before = knots[i == 0 ? 0 : i - 1];
        const TwipsPoint& after = knots[std::min(i + 2, knots.size() - 1)];
        curve.push_back({.from = knots[i],
                         .control1 = Towards(knots[i], before, knots[i + 1]),
                         .control2 = Towards(knots[i + 1], after, knots[i]),
                         .to = knots[i + 1]});
    }
    return curve;
}

std::string ShapeDescription(const ExactDistribution& exact) {
    if (!exact.skewness || !exact.excessKurtosis) {
        return "The exact sum cannot vary, so it has no skewness or kurtosis.";
    }
    return "Exact skewness of the sum: " + Rounded(*exact.skewness, 4) +
           "; excess kurtosis: " + Rounded(*exact.excessKurtosis, 4) +
           " (both 0 for a normal distribution).";
}

}  // namespace rollwick
