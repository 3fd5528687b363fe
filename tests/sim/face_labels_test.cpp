// SPDX-License-Identifier: MIT
#include "sim/face_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "sim/startup.h"
#include "support/case_name.h"
#include "support/roll_once.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

using Labels = std::array<std::int16_t, kFaceCount>;
// Checks how presses change the six face labels of a DiceState, and that the gathered throws do
// not follow them. Single presses go through ImgSmallMouseDown, which moves one label by one step
// within 1 to 6, while BtnEx1Click replaces all six with a preset. That button keeps its place in
// the cycle in its own caption, so the tests read or set the caption to know which preset comes
// next.
constexpr Labels kStandard{1, 2, 3, 4, 5, 6};
constexpr Labels kExample1{1, 1, 1, 4, 4, 5};

struct PressCase {
    const char* name;
    std::int16_t label;
    MouseButton button;
    std::int16_t expected;
};

class LabelPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(LabelPress, ChangesOnlyThePressedFaceWithinOneToSix) {
    const PressCase& c = GetParam();
    for (int face = 0; face < kFaceCount; ++face) {
        DiceState state;
        // The other faces hold 3, away from both limits, so a stray raise or lower on any of them
        // would show.
        state.faceLabels = {3, 3, 3, 3, 3, 3};
        state.faceLabels[face] = c.label;
        ImgSmallMouseDown(state, face, c.button);
        Labels expected{3, 3, 3, 3, 3, 3};
        expected[face] = c.expected;
        EXPECT_EQ(state.faceLabels, expected) << "face " << face + 1;
    }
}

// The limits 1 and 6 are each tried with every button: a label at its limit stays there and does
// not wrap round to the other end.
INSTANTIATE_TEST_SUITE_P(
    FaceLabels, LabelPress,
    ::testing::Values(PressCase{"LeftRaises", 1, MouseButton::Left, 2},
                      PressCase{"LeftRaisesToSix", 5, MouseButton::Left, 6},
                      PressCase{"LeftStopsAtSix", 6, MouseButton::Left, 6},
                      PressCase{"RightLowers", 6, MouseButton::Right, 5},
                      PressCase{"RightLowersToOne", 2, MouseButton::Right, 1},
                      PressCase{"RightStopsAtOne", 1, MouseButton::Right, 1},
                      PressCase{"OtherChangesNothing", 4, MouseButton::Other, 4},
                      PressCase{"OtherDoesNotRaiseOne", 1, MouseButton::Other, 1},
                      PressCase{"OtherDoesNotLowerSix", 6, MouseButton::Other, 6}),
    testing::CaseName{});

TEST(FaceLabels, Example1ButtonCycle) {
    struct Step {
        const char* caption;
        Labels labels;
    };
    // The first caption names neither preset, so the first press sets the standard die.
    const std::array<Step, 5> steps{{{"Ex1", kStandard},
                                     {"Std", kExample1},
                                     {"Ex1", kStandard},
                                     {"Std", kExample1},
                                     {"Ex1", kStandard}}};
    DiceState state;
    // The cycle below holds only from this caption, so the test stops here if start-up shows
    // another one.
    ASSERT_EQ(state.controls.btnEx1, "Set to Example 1");
    for (std::size_t press = 0; press < steps.size(); ++press) {
        BtnEx1Click(state);
        // The caption names the preset that the next press sets, not the one in force: "Ex1"
        // stands beside the standard labels.
        EXPECT_EQ(state.controls.btnEx1, steps[press].caption) << "press " << press + 1;
        EXPECT_EQ(state.faceLabels, steps[press].labels) << "press " << press + 1;
    }
}

TEST(FaceLabels, PresetOverwritesSingleFaceChanges) {
    DiceState state;
    // Setting the caption by hand skips the first press of the cycle, so this press sets Example 1
    // at once.
    state.controls.btnEx1 = "Ex1";
    state.faceLabels = {6, 6, 6, 6, 6, 6};
    BtnEx1Click(state);
    EXPECT_EQ(state.faceLabels, kExample1);
    state.faceLabels = {6, 6, 6, 6, 6, 6};
    BtnEx1Click(state);
    EXPECT_EQ(state.faceLabels, kStandard);
}

// Relabelling counts only in later throws: what has been gathered stays as it is.
TEST(FaceLabels, NeverTouchTheGatheredHistogram) {
    DiceState state = StartUp(0);
    // The sixteenth throw of one sum takes its bar past the y axis and shrinks the scale.
    testing::PressRollOnce(state, {3}, 17);
    testing::PressRollOnce(state, {5}, 2);
    // 252 is three quarters of the 336 that a reset gives, so a press that reset the scale could
    // not go unnoticed below.
    ASSERT_EQ(state.barStep, 252.0);
    const DiceState before = state;

    // Face 1 goes from 1 to 2 and face 6 from 6 to 5, then the two button presses set the standard
    // labels and Example 1, so both ways of relabelling are tried.
    ImgSmallMouseDown(state, 0, MouseButton::Left);
    ImgSmallMouseDown(state, 5, MouseButton::Right);
    BtnEx1Click(state);
    BtnEx1Click(state);

    EXPECT_EQ(state.sumCounts, before.sumCounts);
    EXPECT_EQ(state.barStep, before.barStep);
    EXPECT_EQ(state.controls.shpBar, before.controls.shpBar);
    // The mean comes from the sums as they were thrown; working it out again from the new labels
    // would change this row.
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")],
              before.controls.lblStatistics[StatisticRowOf("Mean")]);
    EXPECT_EQ(state.faceWeights, before.faceWeights);
    EXPECT_EQ(state.faceProbs, before.faceProbs);
}

}  // namespace
}  // namespace rollwick
