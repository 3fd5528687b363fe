// SPDX-License-Identifier: MIT
// The power curve's plan: its dozen numbers of throws around the throws needed, the dice and the
// seed it takes from the state, and its runner, whose every point is the run of that point's
// plan alone.
#include "sim/power_curve_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/power_curve_runner.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/experiment_outcomes.h"
#include "support/loaded_dice_state.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct ThrowsCase {
    const char* name;
    std::int64_t needed;
    std::int64_t first;  ///< the least of the numbers
    std::int64_t last;   ///< the greatest
};

class PowerCurveThrows : public ::testing::TestWithParam<ThrowsCase> {};

// Twelve whole numbers, distinct and ascending, from an eighth of the throws needed to four times
// them; where those are too close for twelve whole numbers, they climb by one from 1.
TEST_P(PowerCurveThrows, RunFromAnEighthToFourTimesTheThrowsNeeded) {
    const ThrowsCase& c = GetParam();
    const std::vector<std::int64_t> throws = PowerCurveThrowsOf(c.needed);
    ASSERT_EQ(throws.size(), std::size_t{kPowerCurvePoints});
    EXPECT_EQ(throws.front(), c.first);
    EXPECT_EQ(throws.back(), c.last);
    for (std::size_t i = 1; i < throws.size(); ++i) {
        EXPECT_LT(throws[i - 1], throws[i]) << "at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PowerCurve, PowerCurveThrows,
                         ::testing::Values(ThrowsCase{"TwoDiceTwoToOne", 151, 19, 604},
                                           ThrowsCase{"TenDiceElevenToTen", 4'084, 511, 16'336},
                                           ThrowsCase{"AMillion", 1'000'000, 125'000, 4'000'000},
                                           ThrowsCase{"OneThrowClimbsByOne", 1, 1, 12},
                                           ThrowsCase{"TwentyThrows", 20, 3, 80}),
                         CaseName());

// Far from rounding, each number is the same factor above the last: 32 to the eleventh root.
TEST(PowerCurve, ThrowsAreSpacedEvenlyOnALogScale) {
    const std::vector<std::int64_t> throws = PowerCurveThrowsOf(8'000'000);
    const double step = std::log(kPowerCurveAbove * kPowerCurveBelow) / (kPowerCurvePoints - 1);
    for (std::size_t i = 1; i < throws.size(); ++i) {
        const double ratio =
            std::log(static_cast<double>(throws[i]) / static_cast<double>(throws[i - 1]));
        EXPECT_NEAR(ratio, step, 1e-5) << "between " << throws[i - 1] << " and " << throws[i];
    }
}

/// Two dice 2:1:1:1:1:1, tested against fair dice or themselves.
DiceState TwoLoadedDice(TestAgainst against) {
    return testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}, against);
}

// The plan throws the dice in force against the dice tested against around their throws needed,
// every point from the same seed, so that each is the run of its throws of that seed.
TEST(PowerCurve, PlanTakesTheDiceAndTheirThrowsNeededFromTheState) {
    const DiceState state = TwoLoadedDice(TestAgainst::FairDice);
    const std::optional<PowerCurvePlan> plan = PlanPowerCurve(state, 1'000, 99);
    ASSERT_TRUE(plan.has_value());
    const DiceInForce inForce = DiceInForceOf(state);
    const std::optional<std::int64_t> needed =
        ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                       ExactDistributionOf(FairDiceOf(inForce)).probability);
    ASSERT_TRUE(needed.has_value());
    EXPECT_EQ(plan->throwsNeeded, *needed);
    EXPECT_EQ(plan->throws, PowerCurveThrowsOf(*needed));
    for (std::size_t point = 0; point < plan->throws.size(); ++point) {
        ExperimentPlan expected = PlanExperiments(state, 1'000, 99);
        expected.throws = plan->throws[point];
        const ExperimentPlan at = PointPlanOf(*plan, point);
        EXPECT_EQ(at.thrown, expected.thrown);
        EXPECT_EQ(at.tested, FairDiceOf(inForce));
        EXPECT_EQ(at.testedAgainst, TestAgainst::FairDice);
        EXPECT_EQ(at.throws, expected.throws);
        EXPECT_EQ(at.experiments, 1'000);
        EXPECT_EQ(at.seed, 99U);
    }
}

// No number of throws tells dice from themselves, nor fair dice from fair dice.
TEST(PowerCurve, ThereIsNoneWhereNoNumberOfThrowsTellsTheDiceApart) {
    EXPECT_FALSE(PlanPowerCurve(TwoLoadedDice(TestAgainst::DiceInForce), 1'000, 1).has_value());
    DiceState fair = StartUp(5);
    ChooseTestAgainst(fair, TestAgainst::FairDice);
    EXPECT_FALSE(PlanPowerCurve(fair, 1'000, 1).has_value());
}

// Each point is the run of its own plan, experiment by experiment, whatever else shares the
// pool's threads.
TEST(PowerCurveRunner, EachPointSharesWhatItsPlanAloneGives) {
    std::optional<PowerCurvePlan> plan =
        PlanPowerCurve(TwoLoadedDice(TestAgainst::FairDice), 40, 2'026);
    ASSERT_TRUE(plan.has_value());
    ExperimentPool pool(3);
    const PowerCurveRunner runner(*plan, pool);
    runner.wait();
    ASSERT_TRUE(runner.finished());
    EXPECT_FALSE(runner.cancelled());
    EXPECT_EQ(runner.experiments(), 40 * kPowerCurvePoints);
    EXPECT_EQ(runner.done(), runner.experiments());
    const std::vector<ExperimentShares> shares = runner.shares();
    ASSERT_EQ(shares.size(), plan->throws.size());
    for (std::size_t point = 0; point < shares.size(); ++point) {
        const ExperimentShares alone =
            SharesOf(testing::OutcomesOfRun(PointPlanOf(*plan, point), 1));
        EXPECT_EQ(shares[point].experiments, alone.experiments) << "at " << plan->throws[point];
        EXPECT_EQ(shares[point].atEnd, alone.atEnd) << "at " << plan->throws[point];
        EXPECT_EQ(shares[point].whenPeeking, alone.whenPeeking) << "at " << plan->throws[point];
        EXPECT_EQ(shares[point].byEvidence, alone.byEvidence) << "at " << plan->throws[point];
    }
}

// A cancel stops every point, not only the one under way.
TEST(PowerCurveRunner, ACancelStopsEveryPoint) {
    const std::optional<PowerCurvePlan> plan = PlanPowerCurve(
        testing::LoadedDiceState("Ten Dice", {11, 10, 10, 10, 10, 10}), 1'000'000, 3);
    ASSERT_TRUE(plan.has_value());
    ExperimentPool pool(2);
    PowerCurveRunner runner(*plan, pool);
    runner.cancel();
    runner.wait();
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(runner.cancelled());
    EXPECT_LT(runner.done(), runner.experiments());
}

}  // namespace
}  // namespace rollwick
