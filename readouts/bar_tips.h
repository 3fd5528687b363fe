// SPDX-License-Identifier: MIT
// Rollwick: what each bar of the chart says when it is pointed at, or read by assistive
// technology: its sum, its count and share, and the exact chances of the dice tested against.
#pragma once

#include <string>
#include <vector>

#include "sim/dice_state.h"
#include "stats/sum_chances.h"

namespace rollwick {

/// Where the tip of a sum is asked for, in twips: the sum's whole slot (SlotOf()), from the top
/// of the y axis down to the x axis, so that an empty slot answers as its bar would.
struct TipPlace {
    int sum = 0;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const TipPlace&, const TipPlace&) = default;
};

/// The places of the sums that have a tip, lowest sum first: every sum with a count, and every
/// sum that the dice tested against can throw, `chances` being SumChancesOf() those dice. While
/// the weights are hidden those are fair dice, so which slots answer says nothing of the
/// weights. Elsewhere on the chart the chart's description answers.
std::vector<TipPlace> TipPlacesOf(const DiceState& state, const SumTable<SumChances>& chances);

/// The tip of the sum `s` (1 to 60) in `state`, against `chances`, those of
/// DiceTestedAgainstOf(state), one line each:
///   Sum 10
///   Count: 3 of 36 throws, 8.33%
///   Exact probability: 1/12, 8.33%
///   Expected count: 3
///   P(sum ≤ 10): 11/12, 91.67%
///   P(sum ≥ 10): 1/6, 16.67%
/// The exact lines end their names with " for fair dice" or " for the dice you gave" while those
/// are tested against (TestedAgainstOf(state)).
/// Percentages carry two places; a chance strictly between 0 and 1 that would round to 0.00%
/// or 100.00% says "under 0.01%" or "over 99.99%". A fraction shows only where SumChances has
/// one (kShortFractionLimit), as "0" and "1" at the ends.
std::string BarTipOf(const DiceState& state, const SumTable<SumChances>& chances, int s);

}  // namespace rollwick
