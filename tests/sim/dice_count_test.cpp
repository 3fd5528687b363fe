// SPDX-License-Identifier: MIT
#include "sim/dice_count.h"

#include <gtest/gtest.h>

#include <array>

#include "support/case_name.h"
#include "support/unknown_dice_texts.h"

namespace rollwick {
namespace {

using BigDice = std::array<bool, kBigDieCount>;
using Dots = std::array<bool, kDotCount>;

struct ChoiceCase {
    const char* name;
    const char* text;
    int choiceIndex;
    int diceCount;
    BigDice bigDice;  // Image1(0) to Image1(3)
    bool dots;
};

class DiceChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DiceChoice, SetsCountAndArrangement) {
    const ChoiceCase& c = GetParam();
    DiceState state;
    state.rollMode = RollMode::FlatOut;
    state.rollState = -3;
    state.sumCounts[4] = 9;
    // Start from the opposite arrangement, so that a picture left over shows up.
    for (int k = 0; k < kBigDieCount; ++k) state.controls.image1Visible[k] = !c.bigDice[k];
    state.controls.shape2Visible.fill(!c.dots);
    state.controls.cmbDice = c.text;

    SelectDiceCount(state);

    EXPECT_EQ(state.choiceIndex, c.choiceIndex);
    EXPECT_EQ(state.diceCount, c.diceCount);
    EXPECT_EQ(state.controls.image1Visible, c.bigDice);
    EXPECT_EQ(state.controls.shape2Visible, (Dots{c.dots, c.dots, c.dots}));
    EXPECT_EQ(state.controls.cmbDice, c.text);
    // The roll mode goes on, and the histogram is the caller's to reset.
    EXPECT_EQ(state.rollMode, RollMode::FlatOut);
    EXPECT_EQ(state.rollState, -3);
    EXPECT_EQ(state.sumCounts[4], 9);
}

constexpr BigDice kFiveOrMore{true, true, false, true};

INSTANTIATE_TEST_SUITE_P(
    DiceCount, DiceChoice,
    ::testing::Values(ChoiceCase{"OneDie", "One Die", 1, 1, {true, false, false, false}, false},
                      ChoiceCase{"TwoDice", "Two Dice", 2, 2, {true, true, false, false}, false},
                      ChoiceCase{"ThreeDice", "Three Dice", 3, 3, {true, true, true, false}, false},
                      ChoiceCase{"FourDice", "Four Dice", 4, 4, {true, true, true, true}, false},
                      ChoiceCase{"FiveDice", "Five Dice", 5, 5, kFiveOrMore, true},
                      ChoiceCase{"SixDice", "Six Dice", 6, 6, kFiveOrMore, true},
                      ChoiceCase{"EightDice", "Eight Dice", 7, 8, kFiveOrMore, true},
                      ChoiceCase{"TenDice", "Ten Dice", 8, 10, kFiveOrMore, true}),
    testing::CaseName{});

class UnknownDiceText : public ::testing::TestWithParam<testing::UnknownTextCase> {};

TEST_P(UnknownDiceText, FallsBackToChoiceInForce) {
    DiceState state;
    state.choiceIndex = 7;
    state.diceCount = 8;
    state.controls.image1Visible.fill(false);
    state.controls.cmbDice = GetParam().text;

    SelectDiceCount(state);

    EXPECT_EQ(state.controls.cmbDice, "Eight Dice");
    EXPECT_EQ(state.choiceIndex, 7);
    EXPECT_EQ(state.diceCount, 8);
    EXPECT_EQ(state.controls.image1Visible, kFiveOrMore);
    EXPECT_EQ(state.controls.shape2Visible, (Dots{true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(DiceCount, UnknownDiceText,
                         ::testing::ValuesIn(testing::UnknownDiceTexts()), testing::CaseName{});

}  // namespace
}  // namespace rollwick
