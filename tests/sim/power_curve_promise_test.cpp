// SPDX-License-Identifier: MIT
// What a power curve promises: at each of its numbers of throws, the share of its experiments
// that reject is a draw around the test's power there. Twelve runs of a thousand experiments:
// too long for valgrind's run of the model's tests, so an executable of its own.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/power_curve_runner.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/share_interval.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/loaded_dice_state.h"

namespace rollwick {
namespace {

/// The interval a share of 1,000 experiments falls outside by chance once in a thousand runs.
constexpr double kCheckConfidence = 0.999;

struct CurveCase {
    const char* name;
    const char* dice;  ///< the dice box's choice
    std::array<std::int16_t, kFaceCount> weights;
};

class PowerCurvePromise : public ::testing::TestWithParam<CurveCase> {};

// Loaded dice against fair dice, from an eighth of their throws needed to four times them: at
// every point the power lies within the 99.9% interval of the share rejected at the end.
TEST_P(PowerCurvePromise, EachPointRejectsAsOftenAsThePowerThere) {
    const CurveCase& c = GetParam();
    const std::optional<PowerCurvePlan> plan =
        PlanPowerCurve(testing::LoadedDiceState(c.dice, c.weights), kPowerCurveExperiments, 31'415);
    ASSERT_TRUE(plan.has_value());
    ExperimentPool pool(0);
    const PowerCurveRunner runner(*plan, pool);
    runner.wait();
    ASSERT_FALSE(runner.cancelled());
    const std::vector<ExperimentShares> shares = runner.shares();
    const SumTable<double> thrown = ExactDistributionOf(plan->each.thrown).probability;
    const SumTable<double> tested = ExactDistributionOf(plan->each.tested).probability;
    for (std::size_t point = 0; point < shares.size(); ++point) {
        const std::int64_t throws = plan->throws[point];
        const double power = PowerOf(thrown, tested, throws);
        std::printf("At %lld throws: power %.3f, %lld rejected at the end, %lld by the evidence\n",
                    static_cast<long long>(throws), power,
                    static_cast<long long>(shares[point].atEnd),
                    static_cast<long long>(shares[point].byEvidence));
        EXPECT_TRUE(Within(
            ShareIntervalOf(shares[point].atEnd, shares[point].experiments, kCheckConfidence),
            power))
            << shares[point].atEnd << " of 1,000 at " << throws << " throws, power " << power;
    }
    EXPECT_LT(shares.front().atEnd, shares.back().atEnd) << "the curve climbs";
}

INSTANTIATE_TEST_SUITE_P(
    PowerCurve, PowerCurvePromise,
    ::testing::Values(CurveCase{"TwoDiceTwoToOne", "Two Dice", {2, 1, 1, 1, 1, 1}},
                      CurveCase{"OneDieThreeToOne", "One Die", {1, 1, 1, 1, 1, 3}}),
    testing::CaseName());

}  // namespace
}  // namespace rollwick
