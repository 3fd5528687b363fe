// SPDX-License-Identifier: MIT
#include "sim/experiment_plan.h"

#include <gtest/gtest.h>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct PlanCase {
    const char* name;
    TestAgainst chosen;   ///< Test Against
    bool hidden;          ///< Hide the Weights
    TestAgainst against;  ///< the dice the plan tests against
};

/// The dice the plan should test against, `against`, for dice in force `inForce`: the user's own
/// are those given below.
DiceInForce Expected(TestAgainst against, const DiceInForce& inForce) {
    switch (against) {
        case TestAgainst::FairDice:
            return FairDiceOf(inForce);
        case TestAgainst::OwnDice:
            return DiceOf({2, 1, 1, 1, 1, 1}, inForce.labels, inForce.count);
        case TestAgainst::DiceInForce:
            break;
    }
    return inForce;
}

class PlannedExperiments : public ::testing::TestWithParam<PlanCase> {};

// The plan takes the dice as they stand, Stop After's throws, and what the throws are tested
// against, with whether that is fair dice and whether the weights are hidden, all from the
// state; the experiments and the seed are the caller's.
TEST_P(PlannedExperiments, TakeTheDiceTheThrowsAndTheTestFromTheState) {
    const PlanCase& c = GetParam();
    DiceState state = StartUp(3);
    CmbDiceChange(state, "Three Dice");
    state.faceWeights = {4, 1, 1, 0, 2, 1};
    state.faceLabels = {1, 1, 3, 4, 6, 6};
    UpdateProbabilities(state);
    ChooseStopAfter(state, 250);
    state.ownWeights = {2, 1, 1, 1, 1, 1};
    ChooseTestAgainst(state, c.chosen);
    HideTheWeights(state, c.hidden);

    const ExperimentPlan plan = PlanExperiments(state, 1'000, 77);
    const DiceInForce inForce = DiceInForceOf(state);
    EXPECT_EQ(plan.thrown, inForce);
    EXPECT_EQ(plan.thrown.count, 3);
    EXPECT_EQ(plan.tested, Expected(c.against, inForce));
    EXPECT_EQ(plan.testedAgainst, c.against);
    EXPECT_EQ(plan.weightsHidden, c.hidden);
    EXPECT_EQ(plan.throws, 250);
    EXPECT_EQ(plan.experiments, 1'000);
    EXPECT_EQ(plan.seed, 77U);
}

INSTANTIATE_TEST_SUITE_P(
    ExperimentPlan, PlannedExperiments,
    ::testing::Values(
        PlanCase{"AgainstTheDiceInForce", TestAgainst::DiceInForce, false,
                 TestAgainst::DiceInForce},
        PlanCase{"AgainstFairDice", TestAgainst::FairDice, false, TestAgainst::FairDice},
        PlanCase{"WithTheWeightsHidden", TestAgainst::DiceInForce, true, TestAgainst::FairDice},
        PlanCase{"FairAndHidden", TestAgainst::FairDice, true, TestAgainst::FairDice},
        PlanCase{"AgainstOwnDice", TestAgainst::OwnDice, false, TestAgainst::OwnDice},
        PlanCase{"OwnAndHidden", TestAgainst::OwnDice, true, TestAgainst::OwnDice}),
    CaseName());

}  // namespace
}  // namespace rollwick
