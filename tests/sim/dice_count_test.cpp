// SPDX-License-Identifier: MIT
#include "sim/dice_count.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "support/case_name.h"

namespace rollwick {
namespace {

using BigDice = std::array<bool, kBigDieCount>;
using Dots = std::array<bool, kDotCount>;

struct ChoiceCase {
    const char* text;
    int choiceIndex;
    int diceCount;
    BigDice bigDice;  // Image1(0) to Image1(3)
    bool dots;
    friend std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) { return os << c.text; }
};

class DiceChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DiceChoice, SetsCountAndArrangement) {
    const ChoiceCase& c = GetParam();
    DiceState state;
    state.rollMode = 2;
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
    EXPECT_EQ(state.rollMode, 2);
    EXPECT_EQ(state.rollState, -3);
    EXPECT_EQ(state.sumCounts[4], 9);
}

constexpr BigDice kFiveOrMore{true, true, false, true};

INSTANTIATE_TEST_SUITE_P(
    DiceCount, DiceChoice,
    ::testing::Values(ChoiceCase{"One Die", 1, 1, {true, false, false, false}, false},
                      ChoiceCase{"Two Dice", 2, 2, {true, true, false, false}, false},
                      ChoiceCase{"Three Dice", 3, 3, {true, true, true, false}, false},
                      ChoiceCase{"Four Dice", 4, 4, {true, true, true, true}, false},
                      ChoiceCase{"Five Dice", 5, 5, kFiveOrMore, true},
                      ChoiceCase{"Six Dice", 6, 6, kFiveOrMore, true},
                      ChoiceCase{"Eight Dice", 7, 8, kFiveOrMore, true},
                      ChoiceCase{"Ten Dice", 8, 10, kFiveOrMore, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) {
        std::string name = row.param.text;
        std::erase(name, ' ');
        return name;
    });

struct UnknownTextCase {
    const char* name;
    std::string text;
    friend std::ostream& operator<<(std::ostream& os, const UnknownTextCase& c) {
        return os << c.name;
    }
};

class UnknownDiceText : public ::testing::TestWithParam<UnknownTextCase> {};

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
                         ::testing::Values(UnknownTextCase{"LowerCase", "one die"},
                                           UnknownTextCase{"Empty", ""},
                                           UnknownTextCase{"TrailingSpace", "Two Dice "},
                                           UnknownTextCase{"LeadingSpace", " Ten Dice"},
                                           UnknownTextCase{"Digit", "2"},
                                           UnknownTextCase{"VeryLong", std::string(10'000, 'x')}),
                         testing::CaseName{});

}  // namespace
}  // namespace rollwick
