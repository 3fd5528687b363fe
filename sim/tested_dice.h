// SPDX-License-Identifier: MIT
// Rollwick: the dice the throws are tested against, the dice in force or fair dice. The fit,
// the expected-count marks, the exact values in the tooltips and the exact columns of the
// counts all read this one value, so they can never disagree.
#pragma once

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// The dice in force in `state`: the dice the next throws use.
DiceInForce DiceInForceOf(const DiceState& state);

/// Fair dice in place of `dice`: every face equally likely (every weight 1), with the same
/// labels and the same number of dice.
DiceInForce FairDiceOf(const DiceInForce& dice);

/// True while the throws are tested against fair dice: Test Against says so, or the weights
/// are hidden.
bool TestedAgainstFairDice(const DiceState& state);

/// The dice the throws are tested against: FairDiceOf() the dice in force while
/// TestedAgainstFairDice(), else the dice in force.
DiceInForce DiceTestedAgainstOf(const DiceState& state);

/// Test Against in the chart's menu: fair dice (`fair`) or the dice in force. While the weights
/// are hidden the choice is kept for when they are shown again. Raises DiceChanged() when that
/// changes the dice tested against: when `fair` is new and the weights show.
void ChooseTestAgainst(DiceState& state, bool fair);

/// True when the sum of `dice` falls exactly as that of FairDiceOf(dice): every value weighs
/// the same share of one die in both, so no number of throws can tell them apart. Decided in
/// integers, from the weights.
bool FallsAsFair(const DiceInForce& dice);

}  // namespace rollwick
