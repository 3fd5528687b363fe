// SPDX-License-Identifier: MIT
// Rollwick: the dice the throws are tested against, the dice in force, fair dice or dice of the
// user's own. The fit, the evidence, the expected-count marks, the exact values in the tooltips
// and the exact columns of the counts all read this one value, so they can never disagree.
#pragma once

#include <array>
#include <cstdint>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// The dice in force in `state`: the dice the next throws use.
DiceInForce DiceInForceOf(const DiceState& state);

/// Fair dice in place of `dice`: every face equally likely (every weight 1), with the same
/// labels and the same number of dice.
DiceInForce FairDiceOf(const DiceInForce& dice);

/// Dice of My Own as `state` holds them: the weights `state.ownWeights`, with the labels and the
/// number of the dice in force.
DiceInForce OwnDiceOf(const DiceState& state);

/// Which dice the throws are tested against: Test Against's choice, save that while the weights
/// are hidden fair dice stand in for the dice in force. Dice of the user's own tell nothing of
/// the hidden weights, so they stay tested against.
TestAgainst TestedAgainstOf(const DiceState& state);

/// The dice the throws are tested against: those TestedAgainstOf(state) names.
DiceInForce DiceTestedAgainstOf(const DiceState& state);

/// The dice that the throws needed tell the dice in force from: the user's own while they are
/// tested against (TestedAgainstOf()), fair dice otherwise.
DiceInForce DiceToTellFromOf(const DiceState& state);

/// True when `weights` may be dice of the user's own: each from 0 to kMaxWeight, not all 0.
bool AreOwnWeights(const std::array<std::int16_t, kFaceCount>& weights);

/// Test Against in the chart's menu: the dice in force, fair dice, or the user's own dice at the
/// weights last given. Raises DiceChanged() when that changes the dice tested against
/// (DiceTestedAgainstOf()): never while the weights are hidden and the choice is between the
/// dice in force and fair dice, which then stand in for them.
void ChooseTestAgainst(DiceState& state, TestAgainst choice);

/// Dice of My Own, given `weights` (AreOwnWeights() must hold): keeps them as the user's own and
/// tests against them. Raises DiceChanged() when that changes the dice tested against.
void ChooseOwnDice(DiceState& state, const std::array<std::int16_t, kFaceCount>& weights);

/// True when the sums of `a` and of `b`, dice with the same labels and the same number, fall
/// exactly alike: every value weighs the same share of one die in both, so no number of throws
/// can tell them apart. Decided in integers, from the weights.
bool FallAlike(const DiceInForce& a, const DiceInForce& b);

/// True when every sum that `thrown` can throw, `other` (dice with the same labels and the same
/// number) can throw too. Pearson's test has no cell for a sum its dice cannot throw, so only
/// then does its power (PowerOf() in stats/throws_needed.h) tell how often it rejects `other`.
bool ThrowsNoSumBeyond(const DiceInForce& thrown, const DiceInForce& other);

/// True when Pearson's test of the sums tells `thrown` from `other` given throws enough: they do
/// not fall alike (FallAlike()), and ThrowsNoSumBeyond(thrown, other).
bool CanBeToldApart(const DiceInForce& thrown, const DiceInForce& other);

}  // namespace rollwick
