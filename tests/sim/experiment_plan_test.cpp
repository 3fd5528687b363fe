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
    bool fairChosen;  ///< Test Against: fair dice
    bool hidden;      ///< Hide the Weights
    bool fair;        ///< whether the plan tests against fair dice
};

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
    ChooseTestAgainst(state, c.fairChosen);
    HideTheWeights(state, c.hidden);

    const ExperimentPlan plan = PlanExperiments(state, 1'000, 77);
    const DiceInForce inForce = DiceInForceOf(state);
    EXPECT_EQ(plan.thrown, inForce);
    EXPECT_EQ(plan.thrown.count, 3);
    EXPECT_EQ(plan.tested, c.fair ? FairDiceOf(inForce) : inForce);
    EXPECT_EQ(plan.testedAgainstFair, c.fair);
    EXPECT_EQ(plan.weightsHidden, c.hidden);
    EXPECT_EQ(plan.throws, 250);
    EXPECT_EQ(plan.experiments, 1'000);
    EXPECT_EQ(plan.seed, 77U);
}

INSTANTIATE_TEST_SUITE_P(ExperimentPlan, PlannedExperiments,
                         ::testing::Values(PlanCase{"AgainstTheDiceInForce", false, false, false},
                                           PlanCase{"AgainstFairDice", true, false, true},
                                           PlanCase{"WithTheWeightsHidden", false, true, true},
                                           PlanCase{"FairAndHidden", true, true, true}),
                         CaseName());

}  // namespace
}  // namespace rollwick
