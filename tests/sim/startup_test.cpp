// SPDX-License-Identifier: MIT
#include "sim/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "sim/histogram.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

// Builds the state with StartUp(0) alone, with no click or timer tick, and compares it with what
// the window must show before any throw. The model comes first: one die, equal weights, no counts,
// engine at rest. The controls derived from it follow, so a mismatch in a caption or bar can be
// told from one in the model.
TEST(StartUp, FirstStateTheWindowShows) {
    DiceState state = StartUp(0);

    EXPECT_EQ(state.diceCount, 1);
    EXPECT_EQ(state.choiceIndex, 1);
    EXPECT_EQ(state.faceWeights, (std::array<std::int16_t, kFaceCount>{1, 1, 1, 1, 1, 1}));
    // EXPECT_EQ compares doubles exactly, so each probability must equal the single division 1.0 /
    // 6 to the last bit.
    for (double p : state.faceProbs) EXPECT_EQ(p, 1.0 / 6);
    EXPECT_EQ(state.faceLabels, (std::array<std::int16_t, kFaceCount>{1, 2, 3, 4, 5, 6}));
    for (std::int64_t count : state.sumCounts) EXPECT_EQ(count, 0);
    EXPECT_EQ(state.rollState, 0);
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.barStep, 336.0);

    const Controls& c = state.controls;
    // One die gives sums 1 to 6, so index 0 and every bar from 7 to kMaxSum must be hidden.
    for (int s = 0; s <= kMaxSum; ++s) {
        EXPECT_EQ(c.shpBar[s].visible, s >= 1 && s <= 6) << "bar " << s;
    }
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(c.shpBar[s].top, 9120.0) << "bar " << s;
        EXPECT_EQ(c.shpBar[s].height, 0.0) << "bar " << s;
    }
    const std::array<std::string, kAxisLabelCount> labels{"1", "2", "3", "4", "5", "6", "1"};
    for (int i = 0; i < kAxisLabelCount; ++i) {
        EXPECT_EQ(c.lblGraph[i].caption, labels[i]) << "lblGraph(" << i << ")";
        EXPECT_EQ(c.lblGraph[i].top, 9180.0) << "lblGraph(" << i << ")";
    }
    // Only the first big die shows, yet the hidden ones must already hold their faces.
    EXPECT_EQ(c.image1Visible, (std::array<bool, kBigDieCount>{true, false, false, false}));
    EXPECT_EQ(c.bigDieShown, (std::array<std::int16_t, kBigDieCount>{1, 2, 3, 4}));
    EXPECT_EQ(c.shape2Visible, (std::array<bool, kDotCount>{false, false, false}));
    EXPECT_EQ(c.btnProbs,
              (std::array<std::string, kFaceCount>{"p(1) = 1/6", "p(2) = 1/6", "p(3) = 1/6",
                                                   "p(4) = 1/6", "p(5) = 1/6", "p(6) = 1/6"}));
    EXPECT_EQ(c.btnEx1, "Set to Example 1");
    EXPECT_EQ(c.command2, "Keep Rolling");
    // The second space belongs to the number: StatisticText puts a blank where a minus sign would
    // stand, giving " 0".
    EXPECT_EQ(c.lblStatistics[StatisticRowOf("Mean")], "Mean =  0");
    EXPECT_EQ(c.lblStatistics[StatisticRowOf("Median")], "Median =  0");
    EXPECT_EQ(c.lblStatistics[StatisticRowOf("Mode")], "Mode =  0");
    EXPECT_EQ(c.lblStatistics[StatisticRowOf("Variance")], "Variance =  0");
    EXPECT_EQ(c.lblStatistics[StatisticRowOf("Standard deviation")], "StdDev =  0");
    EXPECT_EQ(c.cmbDice, "One Die");
}

}  // namespace
}  // namespace rollwick
