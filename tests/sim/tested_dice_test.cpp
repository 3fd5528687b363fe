// SPDX-License-Identifier: MIT
#include "sim/tested_dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;
using Weights = std::array<std::int16_t, kFaceCount>;
using Labels = std::array<std::int16_t, kFaceCount>;

DiceState Loaded(const char* dice, const Weights& weights, const Labels& labels) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, dice);
    state.faceLabels = labels;
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return state;
}

constexpr Labels kStandard{1, 2, 3, 4, 5, 6};
constexpr Weights kOneFaceDouble{2, 1, 1, 1, 1, 1};

TEST(FairDice, KeepTheLabelsAndTheNumberOfDiceAndWeighEveryFaceAlike) {
    const DiceInForce loaded =
        DiceInForceOf(Loaded("Three Dice", {5, 0, 1, 2, 3, 9}, {6, 6, 1, 2, 2, 4}));
    const DiceInForce fair = FairDiceOf(loaded);
    EXPECT_EQ(fair.labels, loaded.labels);
    EXPECT_EQ(fair.count, 3);
    EXPECT_EQ(fair.weights, (Weights{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(fair.probs, DiceInForceOf(StartUp(0)).probs);
}

struct AgainstCase {
    const char* name;
    bool fairChosen;
    bool hidden;
    bool fair;  ///< whether fair dice are tested against
};

class TestedAgainst : public ::testing::TestWithParam<AgainstCase> {};

TEST_P(TestedAgainst, AreFairDiceWhenChosenOrWhileTheWeightsAreHidden) {
    const AgainstCase& c = GetParam();
    DiceState state = Loaded("Two Dice", kOneFaceDouble, {1, 1, 3, 4, 6, 6});
    ChooseTestAgainst(state, c.fairChosen);
    HideTheWeights(state, c.hidden);
    EXPECT_EQ(TestedAgainstFairDice(state), c.fair);
    const DiceInForce inForce = DiceInForceOf(state);
    EXPECT_EQ(DiceTestedAgainstOf(state), c.fair ? FairDiceOf(inForce) : inForce);
}

INSTANTIATE_TEST_SUITE_P(TestAgainst, TestedAgainst,
                         ::testing::Values(AgainstCase{"AtStartUp", false, false, false},
                                           AgainstCase{"FairChosen", true, false, true},
                                           AgainstCase{"HiddenWeights", false, true, true},
                                           AgainstCase{"FairChosenAndHidden", true, true, true}),
                         CaseName());

// The choice made while the weights are hidden is held, not lost: it takes effect when they
// are shown again.
TEST(TestAgainst, AChoiceMadeWhileHiddenHoldsOnceTheWeightsShow) {
    DiceState state = Loaded("One Die", kOneFaceDouble, kStandard);
    ChooseTestAgainst(state, true);
    HideTheWeights(state, true);
    ChooseTestAgainst(state, false);
    EXPECT_TRUE(TestedAgainstFairDice(state));
    HideTheWeights(state, false);
    EXPECT_FALSE(TestedAgainstFairDice(state));
}

struct FairnessCase {
    const char* name;
    Weights weights;
    Labels labels;
    bool fair;
};

class FallsAsFairDice : public ::testing::TestWithParam<FairnessCase> {};

TEST_P(FallsAsFairDice, WhenEveryValueWeighsItsFairShare) {
    const FairnessCase& c = GetParam();
    EXPECT_EQ(FallsAsFair(DiceInForceOf(Loaded("Two Dice", c.weights, c.labels))), c.fair);
}

INSTANTIATE_TEST_SUITE_P(
    TestAgainst, FallsAsFairDice,
    ::testing::Values(
        FairnessCase{"StartUp", {1, 1, 1, 1, 1, 1}, kStandard, true},
        FairnessCase{"AllWeightsAlike", {7, 7, 7, 7, 7, 7}, kStandard, true},
        FairnessCase{"OneFaceDouble", kOneFaceDouble, kStandard, false},
        FairnessCase{"OneFaceNever", {1, 1, 1, 1, 1, 0}, kStandard, false},
        // Two faces labelled 1 share their weight as fair faces would: 2 + 0 = 1 + 1.
        FairnessCase{"TwoFacesOfOneValueShareFairly", {2, 0, 1, 1, 1, 1}, {1, 1, 3, 4, 5, 6}, true},
        FairnessCase{"TwoFacesOfOneValueTooHeavy", {2, 1, 1, 1, 1, 1}, {1, 1, 3, 4, 5, 6}, false}),
    CaseName());

// 100,000 throws of one die whose first face weighs 2/7 in place of 1/6, from a seed.
DiceState HundredThousandLoadedThrows() {
    DiceState state = Loaded("One Die", kOneFaceDouble, kStandard);
    Command2Click(state);
    Command2Click(state);
    Pcg64Source source(20'240'601);
    while (ThrowCount(state.sumCounts) < 100'000) Timer1Tick(state, source);
    EXPECT_EQ(ThrowCount(state.sumCounts), 100'000);
    return state;
}

TEST(TestAgainst, FairDiceTellALoadedDieFromThemButItsOwnFit) {
    DiceState state = HundredThousandLoadedThrows();
    const auto fitTo = [&state] {
        const auto fit =
            FitOf(state.sumCounts, ExactDistributionOf(DiceTestedAgainstOf(state)).probability);
        EXPECT_TRUE(fit.has_value());
        return fit.value_or(GoodnessOfFit{});
    };
    // Against fair dice the chi-square expects about 100,000 * 0.102 = 10,200 on 5 degrees of
    // freedom; a p-value below 10^-6 needs only 35.9.
    ChooseTestAgainst(state, true);
    EXPECT_LT(fitTo().pValue, 1e-6);
    // Against the dice in force a correct engine's p-value is uniform on [0, 1]: it falls below
    // 0.001 for one seed in a thousand, where a die thrown even a little wrongly falls far lower.
    ChooseTestAgainst(state, false);
    EXPECT_GT(fitTo().pValue, 0.001);
}

}  // namespace
}  // namespace rollwick
