// SPDX-License-Identifier: MIT
#include "readouts/expected_marks.h"

#include <gtest/gtest.h>

#include "sim/face_weights.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"

namespace rollwick {
namespace {

// One die as the window starts, with weights of its own.
DiceState OneDie(const std::array<std::int16_t, kFaceCount>& weights) {
    DiceState state = StartUp(0);
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return state;
}

ExpectedMarks MarksOf(const DiceState& state) {
    return ExpectedMarksOf(state, ExactDistributionOf(DiceInForceOf(state)));
}

TEST(ExpectedMarks, NoneBeforeTheFirstThrow) {
    for (const ExpectedMark& mark : MarksOf(OneDie({1, 1, 1, 1, 1, 1}))) {
        EXPECT_FALSE(mark.visible);
    }
}

TEST(ExpectedMarks, StandAtTheHeightOfTheExpectedCountAcrossTheSlot) {
    DiceState state = OneDie({1, 1, 1, 1, 1, 1});
    state.sumCounts[6] = 3;
    state.barStep = 252;
    const ExpectedMarks marks = MarksOf(state);

    // One die: u = 6960 / 63 twips; the slot of sum s runs from 720 + 10u(s - 1) to
    // 720 + 10us. Three throws expect half a throw of each sum: 126 twips on this scale.
    const double u = 6960.0 / 63;
    for (int s = 1; s <= kFaceCount; ++s) {
        ASSERT_TRUE(marks[s].visible) << "sum " << s;
        EXPECT_DOUBLE_EQ(marks[s].left, kAxisLeft + 10 * u * (s - 1)) << "sum " << s;
        EXPECT_DOUBLE_EQ(marks[s].right, kAxisLeft + 10 * u * s) << "sum " << s;
        EXPECT_DOUBLE_EQ(marks[s].y, kAxisBottom - 126) << "sum " << s;
        EXPECT_FALSE(marks[s].offScale) << "sum " << s;
    }
    EXPECT_FALSE(marks[0].visible);
    EXPECT_FALSE(marks[7].visible) << "no bar stands for 7 with one die";
}

TEST(ExpectedMarks, NoneForASumTheDiceCannotThrow) {
    DiceState state = OneDie({0, 1, 1, 1, 1, 1});
    state.sumCounts[2] = 5;
    const ExpectedMarks marks = MarksOf(state);
    EXPECT_FALSE(marks[1].visible);
    EXPECT_TRUE(marks[2].visible);
}

// The fault guarded against: a mark above the chart's top left out, as if nothing were
// expected there.
TEST(ExpectedMarks, AboveTheTopOfTheYAxisStandAtTheTopOffTheScale) {
    // Counts gathered before all the weight went to face 6: its expected count is every throw.
    DiceState state = OneDie({0, 0, 0, 0, 0, 1});
    state.sumCounts[1] = 15;
    const ExpectedMark atTheTop = MarksOf(state)[6];
    EXPECT_DOUBLE_EQ(atTheTop.y, kAxisTop) << "15 * 336 twips reach the top exactly";
    EXPECT_FALSE(atTheTop.offScale);

    state.sumCounts[1] = 16;
    const ExpectedMark above = MarksOf(state)[6];
    EXPECT_TRUE(above.visible);
    EXPECT_TRUE(above.offScale);
    EXPECT_DOUBLE_EQ(above.y, kAxisTop);
    EXPECT_DOUBLE_EQ(above.left, atTheTop.left) << "it keeps the slot of its sum";
    EXPECT_DOUBLE_EQ(above.right, atTheTop.right);
    EXPECT_FALSE(MarksOf(state)[1].visible) << "face 1 has no weight left";
}

}  // namespace
}  // namespace rollwick
