// SPDX-License-Identifier: MIT
// Rollwick: the marks that show, over the bars, how many throws of each sum the exact
// distribution expects, on the chart's scale of the moment.
#pragma once

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// One mark: a level line across the slot of its sum, in twips.
struct ExpectedMark {
    bool visible = false;
    /// The expected count stands above the top of the y axis; the mark is drawn at the top.
    bool offScale = false;
    double left = 0.0;
    double right = 0.0;
    double y = 0.0;

    friend bool operator==(const ExpectedMark&, const ExpectedMark&) = default;
};

/// Mark s stands for the sum s; mark 0 is never visible.
using ExpectedMarks = SumTable<ExpectedMark>;

/// A mark for every shown bar whose sum has P(s) > 0, at the height N * P(s) * `barStep` above
/// the x axis that the bar of its expected count would have, across the sum's whole slot (the
/// bar and the gap before it). None while there are no throws. The chart ends at the top of
/// the y axis, and the bars' scale may not reach an expected count yet (the weights changed
/// after the throws): such a mark stands at the top, `kAxisTop`, and is off the scale.
ExpectedMarks ExpectedMarksOf(const DiceState& state, const ExactDistribution& exact);

}  // namespace rollwick
