// SPDX-License-Identifier: MIT
// The power curve runner's work: each experiment weighs its looks, so that the time left is
// reckoned from what the experiments cost.
#include "sim/power_curve_runner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/loaded_dice_state.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// Two dice 2:1:1:1:1:1 against fair dice, `experiments` experiments at each of `throws`
/// (ascending), in place of the throws their curve would choose.
PowerCurvePlan CurveAt(std::vector<std::int64_t> throws, std::int64_t experiments) {
    PowerCurvePlan plan =
        *PlanPowerCurve(testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}), experiments, 7);
    plan.throws = std::move(throws);
    return plan;
}

struct WorkCase {
    const char* name;
    std::vector<std::int64_t> throws;
    std::int64_t looks;  ///< the looks of one experiment at each point, together
};

class PowerCurveWork : public ::testing::TestWithParam<WorkCase> {};

// Once every experiment is done, the work done is exactly the whole, and the whole is each
// point's experiments times its looks, not its throws.
TEST_P(PowerCurveWork, IsEveryExperimentTimesItsLooksAndAllOfItAtTheEnd) {
    const WorkCase& c = GetParam();
    ExperimentPool pool(2);
    const PowerCurveRunner runner(CurveAt(c.throws, 30), pool);
    runner.wait();
    ASSERT_TRUE(runner.finished());
    ASSERT_FALSE(runner.cancelled());
    EXPECT_EQ(runner.workDone(), (WorkDone{.done = 30 * c.looks, .total = 30 * c.looks}));
}

INSTANTIATE_TEST_SUITE_P(
    Curves, PowerCurveWork,
    ::testing::Values(WorkCase{"OneThrowOneLook", {1}, 1},
                      // Every throw to 100 is a look.
                      WorkCase{"EveryThrowToAHundred", {1, 10, 100}, 1 + 10 + 100},
                      // 99 looks below 100, then 100, 101 and every second throw to 151.
                      WorkCase{"PastAHundredInStepsOfOnePercent", {10, 151}, 10 + 126},
                      // 99, then 27 to 151, 25 to 201, 33 to 300, ... and the last at 604.
                      WorkCase{"TheSmallCurvesThreePoints", {19, 151, 604}, 19 + 126 + 247}),
    CaseName());

// Read after a cancel that caught the curve part way, the work done is the experiments done at
// each point times that point's looks: with 10 looks at 10 throws and 126 at 151, the experiments
// done split into a at 10 and b at 151 so that the work is 10 a + 126 b.
TEST(PowerCurveWork, PartWayIsTheExperimentsDoneAtEachPointTimesItsLooks) {
    constexpr std::int64_t kEach = 1'000'000;  // more than any test sees finish
    ExperimentPool pool(1);
    PowerCurveRunner runner(CurveAt({10, 151}, kEach), pool);
    while (runner.done() == 0) std::this_thread::yield();
    runner.cancel();
    runner.wait();
    ASSERT_TRUE(runner.cancelled());
    const std::int64_t done = runner.done();
    const WorkDone work = runner.workDone();
    EXPECT_EQ(work.total, kEach * (10 + 126));
    ASSERT_GE(work.done, 10 * done);
    const std::int64_t atTheDearPoint = (work.done - 10 * done) / (126 - 10);
    EXPECT_EQ(10 * (done - atTheDearPoint) + 126 * atTheDearPoint, work.done)
        << done << " experiments done, " << work.done << " looks";
    EXPECT_LE(atTheDearPoint, done);
    EXPECT_LT(work.done, work.total);
}

}  // namespace
}  // namespace rollwick
