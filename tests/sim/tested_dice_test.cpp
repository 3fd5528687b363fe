// SPDX-License-Identifier: MIT
#include "sim/tested_dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "sim/experiment_plan.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/experiment_outcomes.h"

namespace rollwick {
namespace {

using testing::CaseName;
using Weights = std::array<std::int16_t, kFaceCount>;
using Labels = std::array<std::int16_t, kFaceCount>;

// Builds the dice most tests here start from. The labels and weights are written straight into the
// state after the number of dice is chosen, so `UpdateProbabilities` has to come last: it is the
// one step here that brings the probabilities in line with the new weights.
DiceState Loaded(const char* dice, const Weights& weights, const Labels& labels) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, dice);
    state.faceLabels = labels;
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return state;
}

constexpr Labels kStandard{1, 2, 3, 4, 5, 6};
// The weights add up to 7, so the first face has probability 2/7 and each other face 1/7, against
// 1/6 for a fair face.
constexpr Weights kOneFaceDouble{2, 1, 1, 1, 1, 1};

TEST(FairDice, KeepTheLabelsAndTheNumberOfDiceAndWeighEveryFaceAlike) {
    // Unequal weights with a zero among them, and labels that repeat and are out of order, so
    // nothing the fair dice keep or replace could match by chance.
    const DiceInForce loaded =
        DiceInForceOf(Loaded("Three Dice", {5, 0, 1, 2, 3, 9}, {6, 6, 1, 2, 2, 4}));
    const DiceInForce fair = FairDiceOf(loaded);
    EXPECT_EQ(fair.labels, loaded.labels);
    EXPECT_EQ(fair.count, 3);
    EXPECT_EQ(fair.weights, (Weights{1, 1, 1, 1, 1, 1}));
    // Probabilities belong to faces, not to values or to the number of dice, so three relabelled
    // fair dice must have the same ones as the die at start-up.
    EXPECT_EQ(fair.probs, DiceInForceOf(StartUp(0)).probs);
}

// `chosen` and `hidden` are set on the state; `tested` is what must come out of the two together.
struct AgainstCase {
    const char* name;
    TestAgainst chosen;
    bool hidden;
    TestAgainst tested;  ///< the dice tested against
};

class TestedAgainst : public ::testing::TestWithParam<AgainstCase> {};

TEST_P(TestedAgainst, AreTheChoiceSaveFairDiceForTheDiceInForceWhileTheWeightsAreHidden) {
    const AgainstCase& c = GetParam();
    DiceState state = Loaded("Two Dice", kOneFaceDouble, {1, 1, 3, 4, 6, 6});
    // Written directly instead of through `ChooseOwnDice`, so that `ChooseTestAgainst` alone
    // decides the choice. The first face then has probability 0/8 for the own dice, 2/7 for the
    // dice in force and 1/6 for fair ones, so picking the wrong dice cannot pass.
    state.ownWeights = {0, 3, 1, 1, 1, 2};
    ChooseTestAgainst(state, c.chosen);
    HideTheWeights(state, c.hidden);
    EXPECT_EQ(TestedAgainstOf(state), c.tested);
    const DiceInForce inForce = DiceInForceOf(state);
    const DiceInForce own = DiceOf({0, 3, 1, 1, 1, 2}, {1, 1, 3, 4, 6, 6}, 2);
    const DiceInForce fair = FairDiceOf(inForce);
    const DiceInForce expected = c.tested == TestAgainst::FairDice  ? fair
                                 : c.tested == TestAgainst::OwnDice ? own
                                                                    : inForce;
    EXPECT_EQ(DiceTestedAgainstOf(state), expected);
    // The dice to tell from differ from the dice tested against in one case: when the dice in
    // force are tested against themselves, fair dice take their place, as there would be nothing
    // to tell apart.
    EXPECT_EQ(DiceToTellFromOf(state), c.tested == TestAgainst::OwnDice ? own : fair);
}

// Hiding the weights changes the outcome for the dice in force alone; fair dice and the user's own
// dice stay as chosen.
INSTANTIATE_TEST_SUITE_P(
    TestAgainst, TestedAgainst,
    ::testing::Values(
        AgainstCase{"AtStartUp", TestAgainst::DiceInForce, false, TestAgainst::DiceInForce},
        AgainstCase{"FairChosen", TestAgainst::FairDice, false, TestAgainst::FairDice},
        AgainstCase{"HiddenWeights", TestAgainst::DiceInForce, true, TestAgainst::FairDice},
        AgainstCase{"FairChosenAndHidden", TestAgainst::FairDice, true, TestAgainst::FairDice},
        AgainstCase{"OwnChosen", TestAgainst::OwnDice, false, TestAgainst::OwnDice},
        AgainstCase{"OwnChosenAndHidden", TestAgainst::OwnDice, true, TestAgainst::OwnDice}),
    CaseName());

// The choice made while the weights are hidden is held, not lost: it takes effect when they
// are shown again.
TEST(TestAgainst, AChoiceMadeWhileHiddenHoldsOnceTheWeightsShow) {
    DiceState state = Loaded("One Die", kOneFaceDouble, kStandard);
    // Starting from fair dice makes the later choice of the dice in force a real change: had it
    // been dropped while hidden, the last expectation would still find fair dice.
    ChooseTestAgainst(state, TestAgainst::FairDice);
    HideTheWeights(state, true);
    ChooseTestAgainst(state, TestAgainst::DiceInForce);
    EXPECT_EQ(TestedAgainstOf(state), TestAgainst::FairDice);
    HideTheWeights(state, false);
    EXPECT_EQ(TestedAgainstOf(state), TestAgainst::DiceInForce);
}

// The user's own dice take the labels and the number of the dice in force as those change, and
// their weights stay as given when another choice comes and goes.
TEST(OwnDice, FollowTheLabelsAndNumberInForceAndKeepTheirWeights) {
    DiceState state = Loaded("One Die", kOneFaceDouble, kStandard);
    ChooseOwnDice(state, {0, 0, 5, 1, 0, 9});
    CmbDiceChange(state, "Three Dice");
    // Number and labels both change after the own dice were chosen, so a copy of them taken at
    // that moment would show up as one die with the standard labels.
    state.faceLabels = {2, 2, 2, 4, 4, 6};
    ChooseTestAgainst(state, TestAgainst::FairDice);
    ChooseTestAgainst(state, TestAgainst::OwnDice);
    const DiceInForce own = DiceTestedAgainstOf(state);
    EXPECT_EQ(own.weights, (Weights{0, 0, 5, 1, 0, 9}));
    EXPECT_EQ(own.labels, (Labels{2, 2, 2, 4, 4, 6}));
    EXPECT_EQ(own.count, 3);
    // The own weights add up to 0 + 0 + 5 + 1 + 0 + 9 = 15. The comparison is exact, so the
    // probability has to be the weight divided by the total in one step; summing rounded parts
    // could differ in the last bit.
    EXPECT_EQ(own.probs[2], 5.0 / 15.0);
    EXPECT_EQ(own.probs[0], 0.0);
}

struct OwnWeightsCase {
    const char* name;
    Weights weights;
    bool allowed;
};

class OwnWeightsAllowed : public ::testing::TestWithParam<OwnWeightsCase> {};

// A single weight above zero is enough, since the weights are shared out over their total; with
// all of them zero there would be no total to divide by.
TEST_P(OwnWeightsAllowed, FromZeroToTheMostButNotAllZero) {
    const OwnWeightsCase& c = GetParam();
    EXPECT_EQ(AreOwnWeights(c.weights), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(OwnDice, OwnWeightsAllowed,
                         ::testing::Values(OwnWeightsCase{"Fair", {1, 1, 1, 1, 1, 1}, true},
                                           OwnWeightsCase{"OneFaceAlone", {0, 0, 0, 0, 0, 1}, true},
                                           OwnWeightsCase{"EveryFaceAtTheMost",
                                                          {kMaxWeight, kMaxWeight, kMaxWeight,
                                                           kMaxWeight, kMaxWeight, kMaxWeight},
                                                          true},
                                           OwnWeightsCase{"AllZero", {0, 0, 0, 0, 0, 0}, false},
                                           OwnWeightsCase{"Negative", {2, 1, 1, -1, 1, 1}, false}),
                         CaseName());

struct FairnessCase {
    const char* name;
    Weights weights;
    Labels labels;
    bool fair;
};

class FallsAsFairDice : public ::testing::TestWithParam<FairnessCase> {};

// What counts is the share of each value, not of each face. With labels 1, 1, 3, 4, 5, 6 the value
// 1 has a fair share of 2/6: weights 2 and 0 out of 6 meet it, while 2 and 1 out of 7 give 3/7 and
// do not.
TEST_P(FallsAsFairDice, WhenEveryValueWeighsItsFairShare) {
    const FairnessCase& c = GetParam();
    const DiceInForce dice = DiceInForceOf(Loaded("Two Dice", c.weights, c.labels));
    // Asked in both orders, because falling alike must not depend on which dice are named first.
    EXPECT_EQ(FallAlike(dice, FairDiceOf(dice)), c.fair);
    EXPECT_EQ(FallAlike(FairDiceOf(dice), dice), c.fair);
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

// `thrown` are the dice that make the throws and `other` those they are compared with. The order
// matters: swapping the two can change `apart`, as the pairs of mirrored cases show, but not
// `alike`.
struct ApartCase {
    const char* name;
    const char* dice;
    Weights thrown;
    Weights other;
    Labels labels;
    bool alike;  ///< FallAlike()
    bool apart;  ///< CanBeToldApart()
};

class ToldApart : public ::testing::TestWithParam<ApartCase> {};

// The user's own dice are told from the dice in force as fair dice are, but may leave out a sum
// that the dice in force throw, which the test has no cell for.
TEST_P(ToldApart, WhenTheyFallOtherwiseAndThrowNoSumTheOtherCannot) {
    const ApartCase& c = GetParam();
    DiceState state = Loaded(c.dice, c.thrown, c.labels);
    const DiceInForce thrown = DiceInForceOf(state);
    // The number of dice comes from the thrown dice, so the two sides differ in their weights
    // only.
    const DiceInForce other = DiceOf(c.other, c.labels, thrown.count);
    EXPECT_EQ(FallAlike(thrown, other), c.alike);
    EXPECT_EQ(CanBeToldApart(thrown, other), c.apart);
    // Dice that fall alike throw the same sums, and dice that can be told apart must stay within
    // the other's sums. What remains, neither alike nor apart, is a throw the other cannot make:
    // values 1 and 3 on two dice give 2, 4 and 6, while value 2 alone gives only 4.
    EXPECT_EQ(ThrowsNoSumBeyond(thrown, other), c.apart || c.alike);
}

INSTANTIATE_TEST_SUITE_P(OwnDice, ToldApart,
                         ::testing::Values(ApartCase{"FairFromOneFaceDouble",
                                                     "One Die",
                                                     {1, 1, 1, 1, 1, 1},
                                                     kOneFaceDouble,
                                                     kStandard,
                                                     false,
                                                     true},
                                           ApartCase{"SameSharesOtherWeights",
                                                     "Two Dice",
                                                     {2, 4, 2, 2, 2, 2},
                                                     {1, 2, 1, 1, 1, 1},
                                                     kStandard,
                                                     true,
                                                     false},
                                           ApartCase{"AFaceTheOtherNeverShows",
                                                     "One Die",
                                                     {1, 1, 1, 1, 1, 1},
                                                     {0, 1, 1, 1, 1, 1},
                                                     kStandard,
                                                     false,
                                                     false},
                                           ApartCase{"AFaceThisNeverShows",
                                                     "One Die",
                                                     {0, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1, 1},
                                                     kStandard,
                                                     false,
                                                     true},
                                           // Values 2 alone against 1 and 3: two dice throw 4
                                           // either way, but 4 is all these throw.
                                           ApartCase{"SumsWithinThoughTheValuesDiffer",
                                                     "Two Dice",
                                                     {0, 1, 0, 0, 0, 0},
                                                     {1, 0, 1, 0, 0, 0},
                                                     kStandard,
                                                     false,
                                                     true},
                                           ApartCase{"ASumBeyondTheOther",
                                                     "Two Dice",
                                                     {1, 0, 1, 0, 0, 0},
                                                     {0, 1, 0, 0, 0, 0},
                                                     kStandard,
                                                     false,
                                                     false}),
                         CaseName());

// 100,000 throws of one die whose first face weighs 2/7 in place of 1/6, from a seed.
DiceState HundredThousandLoadedThrows() {
    DiceState state = Loaded("One Die", kOneFaceDouble, kStandard);
    // The first press leaves single throws for keep rolling, the second goes on to flat out, where
    // throws come in bursts without frames between them.
    Command2Click(state);
    Command2Click(state);
    // A fixed seed gives the same throws on every run, so the bounds on the p-values cannot pass
    // one day and fail the next.
    Pcg64Source source(20'240'601);
    while (ThrowCount(state.sumCounts) < 100'000) Timer1Tick(state, source);
    // The loop looks at the count only between ticks and could overshoot; ten bursts of 10,000
    // land on the number exactly.
    EXPECT_EQ(ThrowCount(state.sumCounts), 100'000);
    return state;
}

TEST(TestAgainst, FairDiceTellALoadedDieFromThemButItsOwnFit) {
    DiceState state = HundredThousandLoadedThrows();
    // The state is captured by reference, so each call uses the choice in force at that moment.
    // The counts stay the same between calls; only the expected distribution changes.
    const auto fitTo = [&state] {
        const auto fit =
            FitOf(state.sumCounts, ExactDistributionOf(DiceTestedAgainstOf(state)).probability);
        EXPECT_TRUE(fit.has_value());
        // If there is no fit, the expectation above has already failed the test, and the default
        // value lets it run on without reading an empty optional.
        return fit.value_or(GoodnessOfFit{});
    };
    // Against fair dice the chi-square expects about 100,000 * 0.102 = 10,200 on 5 degrees of
    // freedom; a p-value below 10^-6 needs only 35.9.
    ChooseTestAgainst(state, TestAgainst::FairDice);
    // The 0.102 is the sum of (p - 1/6)² / (1/6) over the faces: 6 · (5/42)² = 0.085 for the heavy
    // face and 5 · 6 · (1/42)² = 0.017 for the others.
    EXPECT_LT(fitTo().pValue, 1e-6);
    // Against the dice in force a correct engine's p-value is uniform on [0, 1]: it falls below
    // 0.001 for one seed in a thousand, where a die thrown even a little wrongly falls far lower.
    ChooseTestAgainst(state, TestAgainst::DiceInForce);
    EXPECT_GT(fitTo().pValue, 0.001);
}

/// Three loaded, relabelled dice tested against `against` (the user's own at fair weights of 4),
/// thrown flat out from one seed to Stop After's 3,000 throws.
DiceState ThrownAgainst(TestAgainst against) {
    DiceState state = Loaded("Three Dice", {3, 1, 1, 1, 1, 2}, {1, 1, 3, 4, 6, 6});
    if (against == TestAgainst::OwnDice) {
        // This one call both stores the weights and makes the own dice the choice, so no
        // `ChooseTestAgainst` is needed in this branch.
        ChooseOwnDice(state, {4, 4, 4, 4, 4, 4});
    } else {
        ChooseTestAgainst(state, against);
    }
    // Set before going flat out, since a whole burst is 10,000 throws: the stop has to cut the
    // first one at 3,000. It also ends the loop below, as `Stopped` stays false while the number
    // is 0.
    ChooseStopAfter(state, 3'000);
    Command2Click(state);
    Command2Click(state);
    // Each call starts from the same seed, so two runs that draw alike make the same throws
    // whatever they are tested against.
    Pcg64Source source(20'270'102);
    while (!Stopped(state)) Timer1Tick(state, source);
    return state;
}

// The user's fair weights are fair dice in all but their name: the record of a run and every
// outcome of a run of experiments are those of Fair Dice, value for value.
TEST(OwnDice, AtFairWeightsRecordAndRunTheExperimentsAsFairDice) {
    const DiceState fair = ThrownAgainst(TestAgainst::FairDice);
    const DiceState own = ThrownAgainst(TestAgainst::OwnDice);
    // Equal counts come first: were the throws themselves different, the records compared next
    // would differ for that reason alone.
    EXPECT_EQ(own.sumCounts, fair.sumCounts);
    EXPECT_EQ(RecordRowsOf(own), RecordRowsOf(fair));
    EXPECT_EQ(DiceChangesOf(own.record), DiceChangesOf(fair.record));
    const ExperimentPlan ownPlan = PlanExperiments(own, 300, 41);
    const ExperimentPlan fairPlan = PlanExperiments(fair, 300, 41);
    // Shows that the plan still holds the user's own dice as its choice, so the equal results
    // below are not those of a plan that fell back to fair dice.
    EXPECT_EQ(ownPlan.testedAgainst, TestAgainst::OwnDice);
    // Exact equality can hold because 4/24 and 1/6 are the same number and round to the same
    // double.
    EXPECT_EQ(ownPlan.tested.probs, fairPlan.tested.probs);
    EXPECT_EQ(testing::OutcomesOfRun(ownPlan, 2), testing::OutcomesOfRun(fairPlan, 2));
}

}  // namespace
}  // namespace rollwick
