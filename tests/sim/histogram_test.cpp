// SPDX-License-Identifier: MIT
#include "sim/histogram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/uniform_source.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/roll_once.h"
#include "support/statistic_row.h"
#include "support/unknown_dice_texts.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

// Positions are worked out by hand from a chart 6960 twips wide (x axis 720 to 8040, less 360
// for the arrowhead) split into 60n + 3 units.
constexpr double kTwipTolerance = 1e-9;

struct LayoutCase {
    const char* name;
    std::int16_t diceCount;
    double barWidth;
    double firstBarLeft;
    double lastBarLeft;  // of bar 6n
    std::array<const char*, kAxisLabelCount> captions;
    std::array<double, kAxisLabelCount> labelLefts;
};

class HistogramLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HistogramLayout, BarsAndLabelsForTheNumberOfDice) {
    const LayoutCase& c = GetParam();
    DiceState state;
    state.diceCount = c.diceCount;
    // Bars of a former, larger chart must all go.
    for (BarShape& bar : state.controls.shpBar) bar = BarShape{true, 1.0, 2.0, 3.0, 4.0};

    ResetHistogram(state);

    const auto& bars = state.controls.shpBar;
    const int lastSum = 6 * c.diceCount;
    EXPECT_FALSE(bars[0].visible);
    for (int s = 1; s <= kMaxSum; ++s) {
        EXPECT_EQ(bars[s].visible, s <= lastSum) << "bar " << s;
    }
    for (int s = 1; s <= lastSum; ++s) {
        EXPECT_NEAR(bars[s].width, c.barWidth, kTwipTolerance) << "bar " << s;
        EXPECT_EQ(bars[s].top, 9120.0) << "bar " << s;
        EXPECT_EQ(bars[s].height, 0.0) << "bar " << s;
        if (s > 1) {
            // Slots are 10 units to a bar's 7.
            EXPECT_NEAR(bars[s].left - bars[s - 1].left, c.barWidth * 10 / 7, kTwipTolerance)
                << "bar " << s;
        }
    }
    EXPECT_NEAR(bars[1].left, c.firstBarLeft, kTwipTolerance);
    EXPECT_NEAR(bars[lastSum].left, c.lastBarLeft, kTwipTolerance);
    for (int i = 0; i < kAxisLabelCount; ++i) {
        const AxisLabel& label = state.controls.lblGraph[i];
        EXPECT_EQ(label.caption, c.captions[i]) << "lblGraph(" << i << ")";
        EXPECT_NEAR(label.left, c.labelLefts[i], kTwipTolerance) << "lblGraph(" << i << ")";
        EXPECT_EQ(label.top, 9180.0) << "lblGraph(" << i << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histogram, HistogramLayout,
    ::testing::Values(
        // u = 6960 / 63; lblGraph(6) lies on lblGraph(0).
        LayoutCase{
            "OneDie",
            1,
            773.333333333333333,
            1051.428571428571428,
            6575.238095238095238,
            {"1", "2", "3", "4", "5", "6", "1"},
            {1250.595238095238095, 2355.357142857142857, 3460.119047619047619, 4564.880952380952380,
             5669.642857142857142, 6774.404761904761904, 1250.595238095238095}},
        // u = 6960 / 123; bar 1 stands though no throw of two dice sums to 1.
        LayoutCase{
            "TwoDice",
            2,
            396.097560975609756,
            889.756097560975609,
            7114.146341463414634,
            {"2", "4", "6", "8", "10", "12", "1"},
            {1466.158536585365853, 2597.865853658536585, 3729.573170731707317, 4861.280487804878048,
             5992.987804878048780, 7124.695121951219512, 900.304878048780487}},
        // u = 6960 / 483.
        LayoutCase{
            "EightDice",
            8,
            100.869565217391304,
            763.229813664596273,
            7535.900621118012422,
            {"8", "16", "24", "32", "40", "48", "1"},
            {1634.860248447204968, 2787.655279503105590, 3940.450310559006211, 5093.245341614906832,
             6246.040372670807453, 7398.835403726708074, 626.164596273291925}},
        // u = 6960 / 603: bars 1 to 60 fill the same width.
        LayoutCase{
            "TenDice",
            10,
            80.796019900497512,
            754.626865671641791,
            7564.577114427860696,
            {"10", "20", "30", "40", "50", "60", "1"},
            {1646.330845771144278, 2800.559701492537313, 3954.788557213930348, 5109.017412935323383,
             6263.246268656716417, 7417.475124378109452, 607.524875621890547}}),
    testing::CaseName{});

// A state in the middle of throwing, reached as a user reaches it: two dice, three throws of 2
// and forty of 7, whose bar has run past the top of the y axis and shrunk the scale.
DiceState GatheredState() {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    testing::PressRollOnce(state, {1, 1}, 3);
    testing::PressRollOnce(state, {3, 4}, 40);
    EXPECT_EQ(state.sumCounts[2], 3);
    EXPECT_EQ(state.sumCounts[7], 40);
    EXPECT_LT(state.barStep, kFirstBarStep);
    return state;
}

TEST(Histogram, ResetClearsCountsBarsAndScale) {
    DiceState state = GatheredState();
    ResetHistogram(state);
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);
    EXPECT_EQ(state.barStep, 336.0);
    EXPECT_EQ(state.controls.shpBar[7].top, 9120.0);
    EXPECT_EQ(state.controls.shpBar[7].height, 0.0);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  0");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Median")], "Median =  0");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mode")], "Mode =  0");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Variance")], "Variance =  0");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Standard deviation")], "StdDev =  0");
}

// Setting the probabilities to 1/6 on a reset would throw a die whose captions read
// «p(6) = 1» fair until the next update of the weights.
TEST(Histogram, ResetDoesNotUnloadTheDie) {
    DiceState state = GatheredState();
    state.faceWeights = {0, 0, 0, 0, 1, 3};
    UpdateProbabilities(state);
    const auto captions = state.controls.btnProbs;

    ResetHistogram(state);

    EXPECT_EQ(state.faceProbs, (std::array<double, kFaceCount>{0, 0, 0, 0, 0.25, 0.75}));
    EXPECT_EQ(state.faceWeights, (std::array<std::int16_t, kFaceCount>{0, 0, 0, 0, 1, 3}));
    EXPECT_EQ(state.controls.btnProbs, captions);
}

// Writing "Keep Rolling" whatever the mode would make the button misname its next press.
TEST(Histogram, ResetShowsCaptionOfModeInForce) {
    for (const RollMode mode : kRollModes) {
        DiceState state = GatheredState();
        state.rollMode = mode;
        state.rollState = -4;
        state.controls.command2 = "stale";
        ResetHistogram(state);
        EXPECT_EQ(state.controls.command2, ModeCaptionOf(mode))
            << "mode " << static_cast<int>(mode);
        EXPECT_EQ(state.rollMode, mode);
        EXPECT_EQ(state.rollState, -4);
    }
}

TEST(Histogram, ResetCommandStopsContinuousThrowing) {
    for (const RollMode mode : kRollModes) {
        const int shown = static_cast<int>(mode);
        DiceState state = GatheredState();
        state.rollMode = mode;
        state.rollState = 5;  // frames under way still end in their throw
        Command3Click(state);
        EXPECT_EQ(state.rollMode, RollMode::SingleThrows) << "mode " << shown;
        EXPECT_EQ(state.controls.command2, "Keep Rolling") << "mode " << shown;
        EXPECT_EQ(state.rollState, 5) << "mode " << shown;
        EXPECT_EQ(state.sumCounts[7], 0) << "mode " << shown;
    }
}

TEST(Histogram, DiceChoiceSelectsAndResets) {
    DiceState state = GatheredState();
    CmbDiceChange(state, "Ten Dice");
    EXPECT_EQ(state.controls.cmbDice, "Ten Dice");
    EXPECT_EQ(state.choiceIndex, 8);
    EXPECT_EQ(state.diceCount, 10);
    EXPECT_TRUE(state.controls.shpBar[60].visible);
    EXPECT_EQ(state.controls.lblGraph[5].caption, "60");
    EXPECT_EQ(state.sumCounts[7], 0);
    EXPECT_EQ(state.barStep, 336.0);
}

TEST(Histogram, ChoosingTheChoiceInForceStillClears) {
    DiceState state = GatheredState();
    const auto layout = state.controls.lblGraph;
    CmbDiceChange(state, "Two Dice");
    EXPECT_EQ(state.diceCount, 2);
    EXPECT_EQ(state.sumCounts[7], 0);
    EXPECT_EQ(state.controls.shpBar[7].height, 0.0);
    EXPECT_EQ(state.barStep, 336.0);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  0");
    EXPECT_EQ(state.controls.lblGraph, layout);
}

// The dice choice leaves the roll mode alone: bursts go on, with the new number of dice, into
// the emptied histogram, and the mode button still names its next press.
TEST(Histogram, DiceChoiceWhileFlatOutKeepsThrowing) {
    DiceState state = GatheredState();
    Pcg64Source source(20'240'601);
    Command2Click(state);
    Command2Click(state);
    Timer1Tick(state, source);  // the first burst, with two dice
    ASSERT_EQ(state.rollState, -6);

    CmbDiceChange(state, "Ten Dice");
    EXPECT_EQ(state.rollMode, RollMode::FlatOut);
    EXPECT_EQ(state.controls.command2, "Stop Rolling");
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);

    for (int tick = 0; tick < 6; ++tick) Timer1Tick(state, source);
    EXPECT_EQ(ThrowCount(state.sumCounts), kBurstThrows);
    // Ten dice never sum to less than 10; a burst of two dice would land mostly below it.
    EXPECT_EQ(
        std::accumulate(state.sumCounts.begin(), state.sumCounts.begin() + 10, std::int64_t{0}), 0);
    for (int die = 0; die < kMaxDice; ++die) EXPECT_GE(state.lastFaces[die], 1) << die;
}

class UnknownDiceChoice : public ::testing::TestWithParam<testing::UnknownTextCase> {};

TEST_P(UnknownDiceChoice, ShowsChoiceInForceAndStillClears) {
    DiceState state = GatheredState();
    CmbDiceChange(state, GetParam().text);
    EXPECT_EQ(state.controls.cmbDice, "Two Dice");
    EXPECT_EQ(state.diceCount, 2);
    EXPECT_TRUE(state.controls.shpBar[12].visible);
    EXPECT_FALSE(state.controls.shpBar[13].visible);
    EXPECT_EQ(state.sumCounts[7], 0);
    EXPECT_EQ(state.controls.shpBar[7].height, 0.0);
    EXPECT_EQ(state.barStep, 336.0);
}

INSTANTIATE_TEST_SUITE_P(Histogram, UnknownDiceChoice,
                         ::testing::ValuesIn(testing::UnknownDiceTexts()), testing::CaseName{});

}  // namespace
}  // namespace rollwick
