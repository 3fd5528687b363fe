// SPDX-License-Identifier: MIT
#include "sim/tested_dice.h"

#include <cstdint>

#include "sim/dice_changes.h"

namespace rollwick {

DiceInForce DiceInForceOf(const DiceState& state) {
    return {state.faceProbs, state.faceWeights, state.faceLabels, state.diceCount};
}

DiceInForce FairDiceOf(const DiceInForce& dice) {
    DiceInForce fair = dice;
    fair.probs.fill(1.0 / kFaceCount);
    fair.weights.fill(1);
    return fair;
}

bool TestedAgainstFairDice(const DiceState& state) {
    return state.testAgainstFair || state.weightsHidden;
}

DiceInForce DiceTestedAgainstOf(const DiceState& state) {
    const DiceInForce inForce = DiceInForceOf(state);
    return TestedAgainstFairDice(state) ? FairDiceOf(inForce) : inForce;
}

void ChooseTestAgainst(DiceState& state, bool fair) {
    // Hidden weights hold the dice tested against at fair dice whatever the choice.
    const bool changesTheDice = fair != state.testAgainstFair && !state.weightsHidden;
    state.testAgainstFair = fair;
    if (changesTheDice) DiceChanged(state, DiceChange::TestedAgainst);
}

// Value v weighs w(v) / W on the die, and f(v) / 6 on the fair one, where f(v) counts the
// faces labelled v: the sums fall alike when 6 w(v) = f(v) W for every value.
bool FallsAsFair(const DiceInForce& dice) {
    std::array<std::int64_t, kHighestLabel + 1> weight{};
    std::array<std::int64_t, kHighestLabel + 1> faces{};
    std::int64_t total = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        weight[dice.labels[k]] += dice.weights[k];
        ++faces[dice.labels[k]];
        total += dice.weights[k];
    }
    for (int v = kLowestLabel; v <= kHighestLabel; ++v) {
        if (kFaceCount * weight[v] != faces[v] * total) return false;
    }
    return true;
}

}  // namespace rollwick
