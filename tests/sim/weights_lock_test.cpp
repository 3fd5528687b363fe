// SPDX-License-Identifier: MIT
// While a mystery die's weights are locked, no rule shows them or changes them; once unlocked,
// they show again through Hide the Weights as ever.
#include "sim/weights_lock.h"

#include <gtest/gtest.h>

#include <functional>

#include "sim/face_weights.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// One die loaded 1:1:3:1:1:1, hidden and locked.
DiceState LockedDie() {
    DiceState state = StartUp(4);
    // Each left press adds one to the weight at index 2, taking it from 1 to 3. The presses must
    // come before the lock, which would refuse them.
    for (int i = 0; i < 2; ++i) BtnProbsMouseDown(state, 2, MouseButton::Left);
    HideTheWeights(state, true);
    LockWeights(state, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
    return state;
}

TEST(WeightsLock, HoldsTheHashWhileLockedAndNoneAfter) {
    DiceState state = StartUp(4);
    EXPECT_FALSE(WeightsLocked(state));
    HideTheWeights(state, true);
    // The lock keeps the text exactly as given, so a plain word serves here as well as an encoded
    // hash.
    LockWeights(state, "hash");
    EXPECT_TRUE(WeightsLocked(state));
    EXPECT_EQ(state.lockHash, "hash");
    UnlockWeights(state);
    EXPECT_FALSE(WeightsLocked(state));
    EXPECT_TRUE(state.weightsHidden) << "unlocking shows nothing by itself";
}

/// A rule that would show or change the weights.
struct LockedRuleCase {
    const char* name;
    // Takes the state alone, so that rules with different arguments can run through one test body;
    // each lambda fixes its own.
    std::function<void(DiceState&)> rule;
};

class WhileLocked : public ::testing::TestWithParam<LockedRuleCase> {};

TEST_P(WhileLocked, TheRuleChangesNothing) {
    DiceState state = LockedDie();
    // Copied after locking, so the comparisons below see only what the rule did.
    const DiceState before = state;
    GetParam().rule(state);
    // The stored weights are compared directly, because a change to them would not show on buttons
    // that read "?".
    EXPECT_EQ(state.faceWeights, before.faceWeights);
    EXPECT_EQ(state.faceProbs, before.faceProbs);
    EXPECT_TRUE(state.weightsHidden);
    EXPECT_EQ(state.controls, before.controls);
    EXPECT_EQ(state.diceChanges, before.diceChanges);
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(ShownWeight(state, k), std::nullopt) << "face " << k + 1;
        EXPECT_EQ(state.controls.btnProbs[k], "p(" + std::to_string(k + 1) + ") = ?");
    }
    // Loaded 1:1:3:1:1:1, the dice in force differ from fair ones, so this fails if
    // ChooseTestAgainst gets through.
    EXPECT_EQ(DiceTestedAgainstOf(state), FairDiceOf(DiceInForceOf(state)));
}

// The right press aims at index 2, the weight raised to 3, and the left press at index 0, still 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, WhileLocked,
    ::testing::Values(
        LockedRuleCase{"ShowTheWeights", [](DiceState& s) { HideTheWeights(s, false); }},
        LockedRuleCase{"HideThemAgain", [](DiceState& s) { HideTheWeights(s, true); }},
        LockedRuleCase{"AddToAWeight",
                       [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Left); }},
        LockedRuleCase{"TakeFromAWeight",
                       [](DiceState& s) { BtnProbsMouseDown(s, 2, MouseButton::Right); }},
        LockedRuleCase{"TestAgainstTheDiceInForce",
                       [](DiceState& s) { ChooseTestAgainst(s, false); }}),
    CaseName());

TEST(WeightsLock, UnlockedTheWeightsShowAgain) {
    DiceState state = LockedDie();
    UnlockWeights(state);
    // Unlocking leaves the weights hidden, so they have to be shown by a separate step.
    HideTheWeights(state, false);
    EXPECT_FALSE(state.weightsHidden);
    EXPECT_EQ(ShownWeight(state, 2), 3);
    // The weights add up to 1 + 1 + 3 + 1 + 1 + 1 = 8, hence 3/8 for index 2, labelled from one as
    // face 3.
    EXPECT_EQ(state.controls.btnProbs[2], "p(3) = 3/8");
}

}  // namespace
}  // namespace rollwick
