// SPDX-License-Identifier: MIT
#include "sim/tested_dice.h"

#include <algorithm>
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

DiceInForce OwnDiceOf(const DiceState& state) {
    return DiceOf(state.ownWeights, state.faceLabels, state.diceCount);
}

TestAgainst TestedAgainstOf(const DiceState& state) {
    if (state.weightsHidden && state.testAgainst == TestAgainst::DiceInForce) {
        return TestAgainst::FairDice;
    }
    return state.testAgainst;
}

DiceInForce DiceTestedAgainstOf(const DiceState& state) {
    switch (TestedAgainstOf(state)) {
        case TestAgainst::FairDice:
            return FairDiceOf(DiceInForceOf(state));
        case TestAgainst::OwnDice:
            return OwnDiceOf(state);
        case TestAgainst::DiceInForce:
            break;
    }
    return DiceInForceOf(state);
}

DiceInForce DiceToTellFromOf(const DiceState& state) {
    if (TestedAgainstOf(state) == TestAgainst::OwnDice) return OwnDiceOf(state);
    return FairDiceOf(DiceInForceOf(state));
}

bool AreOwnWeights(const std::array<std::int16_t, kFaceCount>& weights) {
    return std::all_of(weights.begin(), weights.end(),
                       [](std::int16_t w) { return w >= 0 && w <= kMaxWeight; }) &&
           std::any_of(weights.begin(), weights.end(), [](std::int16_t w) { return w > 0; });
}

namespace {

/// Sets Test Against to `choice`, and the user's own weights to `ownWeights`, raising
/// DiceChanged() when that changes the dice tested against.
void TestAgainstChosen(DiceState& state, TestAgainst choice,
                       const std::array<std::int16_t, kFaceCount>& ownWeights) {
    const DiceInForce before = DiceTestedAgainstOf(state);
    state.testAgainst = choice;
    state.ownWeights = ownWeights;
    if (DiceTestedAgainstOf(state) != before) DiceChanged(state, DiceChange::TestedAgainst);
}

}  // namespace

void ChooseTestAgainst(DiceState& state, TestAgainst choice) {
    TestAgainstChosen(state, choice, state.ownWeights);
}

void ChooseOwnDice(DiceState& state, const std::array<std::int16_t, kFaceCount>& weights) {
    TestAgainstChosen(state, TestAgainst::OwnDice, weights);
}

// Value v weighs wa(v) / Wa on one die and wb(v) / Wb on the other: the sums fall alike when
// wa(v) Wb = wb(v) Wa for every value. Six weights of at most kMaxWeight keep both products far
// inside 64 bits.
bool FallAlike(const DiceInForce& a, const DiceInForce& b) {
    std::array<std::int64_t, kHighestLabel + 1> weightA{};
    std::array<std::int64_t, kHighestLabel + 1> weightB{};
    std::int64_t totalA = 0;
    std::int64_t totalB = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        weightA[a.labels[k]] += a.weights[k];
        weightB[b.labels[k]] += b.weights[k];
        totalA += a.weights[k];
        totalB += b.weights[k];
    }
    for (int v = kLowestLabel; v <= kHighestLabel; ++v) {
        if (weightA[v] * totalB != weightB[v] * totalA) return false;
    }
    return true;
}

namespace {

/// The sums that `dice` can throw, as the bits of a mask: bit s for the sum s.
std::uint64_t SumsThrown(const DiceInForce& dice) {
    static_assert(kMaxSum < 64, "a sum is a bit of the mask");
    std::uint64_t values = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        if (dice.weights[k] > 0) values |= std::uint64_t{1} << dice.labels[k];
    }
    std::uint64_t sums = 1;  // no dice throw the sum 0
    for (int die = 0; die < dice.count; ++die) {
        std::uint64_t next = 0;
        for (int v = kLowestLabel; v <= kHighestLabel; ++v) {
            if ((values >> v) & 1U) next |= sums << v;
        }
        sums = next;
    }
    return sums;
}

}  // namespace

bool ThrowsNoSumBeyond(const DiceInForce& thrown, const DiceInForce& other) {
    return (SumsThrown(thrown) & ~SumsThrown(other)) == 0;
}

bool CanBeToldApart(const DiceInForce& thrown, const DiceInForce& other) {
    return !FallAlike(thrown, other) && ThrowsNoSumBeyond(thrown, other);
}

}  // namespace rollwick
