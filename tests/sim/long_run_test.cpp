// SPDX-License-Identifier: MIT
// Days of throwing flat out: the counts pass what 32 bits can hold between two resets.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "stats/statistics.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

TEST(LongRun, CountsAndStatisticsStayExactPastTheLimitOf32Bits) {
    constexpr std::int64_t kNearLimit = std::numeric_limits<std::int32_t>::max();
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    state.faceWeights = {0, 0, 0, 0, 0, 1};  // every die shows 6, so every throw sums 60
    UpdateProbabilities(state);

    // Stand in for hours of earlier throws: all of them summed 30. Lay the bars out at a scale
    // where that count fits the chart, as the engine's own rescales would have left it.
    state.sumCounts[30] = kNearLimit;
    state.barStep = (kAxisBottom - kAxisTop) / static_cast<double>(kNearLimit);
    RescaleBars(state);

    Pcg64Source source(7);
    Command2Click(state);
    Command2Click(state);  // flat out
    ASSERT_EQ(state.rollMode, RollMode::FlatOut);
    Timer1Tick(state, source);  // an idle engine going flat out throws a burst at once

    EXPECT_EQ(state.sumCounts[30], kNearLimit);
    EXPECT_EQ(state.sumCounts[60], kBurstThrows);
    const std::int64_t total = ThrowCount(state.sumCounts);
    EXPECT_EQ(total, kNearLimit + kBurstThrows);
    EXPECT_GT(total, std::numeric_limits<std::int32_t>::max());

    // Worked out by hand: with p = 10,000 / N of the throws at 60 and the rest at 30, the mean
    // is 30 + 30p = 30.00014 (shown as 30), median and mode are 30, the variance is
    // 900 p (1 - p) = 0.00419 (shown as 0) and the standard deviation 0.0647 (shown as 0.06).
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  30");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Median")], "Median =  30");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mode")], "Mode =  30");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Variance")], "Variance =  0");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Standard deviation")], "StdDev =  0.06");

    // Every bar still stands within the chart, at its count times the step.
    for (int s : {30, 60}) {
        const BarShape& bar = state.controls.shpBar[s];
        EXPECT_GE(bar.top, kAxisTop) << "bar " << s;
        EXPECT_NEAR(bar.height, static_cast<double>(state.sumCounts[s]) * state.barStep, 1e-3)
            << "bar " << s;
    }
}

}  // namespace
}  // namespace rollwick
