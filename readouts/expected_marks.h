// SPDX-License-Identifier: MIT
// Rollwick: the marks that show, over the bars, how many throws of each sum the exact
// distribution expects, on the chart's scale of the moment.
#pragma once

#include <array>

#include "sim/dice_state.h"
#include "sim/exact_distribution.h"

namespace rollwick {

/// One mark: a level line across the slot of its sum, in twips.
struct ExpectedMark {
    bool visible = false;
    double left = 0.0;
    double right = 0.0;
    double y = 0.0;

    friend bool operator==(const ExpectedMark&, const ExpectedMark&) = default;
};

/// Mark s stands for the sum s; mark 0 is never visible.
using ExpectedMarks = std::array<ExpectedMark, kMaxSum + 1>;

/// A mark for every shown bar whose sum has P(s) > 0, at the height N * P(s) * `barStep` above
/// the x axis that the bar of its expected count would have, across the sum's whole slot (the
/// bar and the gap before it). None while there are no throws, and none above the top of the
/// y axis, where the chart ends: an expected count that the bars' scale does not reach yet.
ExpectedMarks ExpectedMarksOf(const DiceState& state, const ExactDistribution& exact);

}  // namespace rollwick
