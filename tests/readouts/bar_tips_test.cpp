// SPDX-License-Identifier: MIT
#include "readouts/bar_tips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;
using Faces = std::array<std::int16_t, kFaceCount>;

constexpr Faces kFair{1, 1, 1, 1, 1, 1};
constexpr Faces kOneFaceDouble{2, 1, 1, 1, 1, 1};
constexpr Faces kNoSix{1, 1, 1, 1, 1, 0};

struct Setting {
    const char* dice;
    Faces weights;
    std::vector<std::pair<int, std::int64_t>> counts;
    TestAgainst against = TestAgainst::DiceInForce;  ///< Test Against
    bool hidden = false;                             ///< Hide the Weights
    Faces own = kOneFaceDouble;                      ///< Dice of My Own, while chosen
};

DiceState StateOf(const Setting& setting) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, setting.dice);
    state.faceWeights = setting.weights;
    UpdateProbabilities(state);
    for (const auto& [sum, throws] : setting.counts) state.sumCounts[sum] = throws;
    state.ownWeights = setting.own;
    ChooseTestAgainst(state, setting.against);
    HideTheWeights(state, setting.hidden);
    return state;
}

std::string TipOf(const Setting& setting, int s) {
    const DiceState state = StateOf(setting);
    return BarTipOf(state, SumChancesOf(DiceTestedAgainstOf(state)), s);
}

struct TipCase {
    const char* name;
    Setting setting;
    int sum;
    const char* tip;
};

class BarTip : public ::testing::TestWithParam<TipCase> {};

// The fractions counted by hand: two fair dice throw 10 in 3 of 36 ways, at most 10 in 33 and
// at least 10 in 6; one die 2:1:1:1:1:1 throws 1 in 2 of 7, two of them throw 3 in 4 of 49.
TEST_P(BarTip, SaysTheSumItsCountAndItsExactChances) {
    const TipCase& c = GetParam();
    EXPECT_EQ(TipOf(c.setting, c.sum), c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, BarTip,
    ::testing::Values(
        TipCase{"TwoFairDiceTen",
                {"Two Dice", kFair, {{10, 3}, {7, 33}}},
                10,
                "Sum 10\nCount: 3 of 36 throws, 8.33%\nExact probability: 1/12, 8.33%\n"
                "Expected count: 3\nP(sum \u2264 10): 11/12, 91.67%\n"
                "P(sum \u2265 10): 1/6, 16.67%"},
        TipCase{"NoThrowsYet",
                {"Two Dice", kFair, {}},
                2,
                "Sum 2\nCount: 0, no throws yet\nExact probability: 1/36, 2.78%\n"
                "Expected count: 0\nP(sum \u2264 2): 1/36, 2.78%\nP(sum \u2265 2): 1, 100.00%"},
        TipCase{"OneThrowAllOfThem",
                {"One Die", kFair, {{4, 1}}},
                4,
                "Sum 4\nCount: 1 of 1 throw, 100.00%\nExact probability: 1/6, 16.67%\n"
                "Expected count: 0.17\nP(sum \u2264 4): 2/3, 66.67%\nP(sum \u2265 4): 1/2, 50.00%"},
        TipCase{"LoadedDie",
                {"One Die", kOneFaceDouble, {{1, 1'500}, {2, 2'000}}},
                1,
                "Sum 1\nCount: 1,500 of 3,500 throws, 42.86%\nExact probability: 2/7, 28.57%\n"
                "Expected count: 1,000\nP(sum \u2264 1): 2/7, 28.57%\n"
                "P(sum \u2265 1): 1, 100.00%"},
        TipCase{"TwoLoadedDice",
                {"Two Dice", kOneFaceDouble, {{3, 10}}},
                3,
                "Sum 3\nCount: 10 of 10 throws, 100.00%\nExact probability: 4/49, 8.16%\n"
                "Expected count: 0.82\nP(sum \u2264 3): 8/49, 16.33%\n"
                "P(sum \u2265 3): 45/49, 91.84%"},
        TipCase{"LoadedDieAgainstFairDice",
                {"One Die", kOneFaceDouble, {{1, 6}}, TestAgainst::FairDice},
                1,
                "Sum 1\nCount: 6 of 6 throws, 100.00%\nExact probability for fair dice: 1/6, "
                "16.67%\nExpected count for fair dice: 1\nP(sum \u2264 1) for fair dice: 1/6, "
                "16.67%\nP(sum \u2265 1) for fair dice: 1, 100.00%"},
        // The same text as against fair dice: nothing of the hidden 2/7 shows.
        TipCase{"LoadedDieWithTheWeightsHidden",
                {"One Die", kOneFaceDouble, {{1, 6}}, TestAgainst::DiceInForce, true},
                1,
                "Sum 1\nCount: 6 of 6 throws, 100.00%\nExact probability for fair dice: 1/6, "
                "16.67%\nExpected count for fair dice: 1\nP(sum \u2264 1) for fair dice: 1/6, "
                "16.67%\nP(sum \u2265 1) for fair dice: 1, 100.00%"},
        // The user's 2:1:1:1:1:1 over a fair die in force: face 1 in 2 of 7 throws.
        TipCase{"FairDieAgainstOwnDice",
                {"One Die", kFair, {{1, 7}}, TestAgainst::OwnDice},
                1,
                "Sum 1\nCount: 7 of 7 throws, 100.00%\nExact probability for the dice you gave: "
                "2/7, 28.57%\nExpected count for the dice you gave: 2\nP(sum \u2264 1) for the "
                "dice you gave: 2/7, 28.57%\nP(sum \u2265 1) for the dice you gave: 1, 100.00%"},
        // Hidden, the guess is still told whole, and nothing of the hidden weights (fair here).
        TipCase{"OwnDiceWithTheWeightsHidden",
                {"One Die", kFair, {{1, 8}}, TestAgainst::OwnDice, true, {1, 1, 1, 1, 1, 3}},
                6,
                "Sum 6\nCount: 0 of 8 throws, 0.00%\nExact probability for the dice you gave: "
                "3/8, 37.50%\nExpected count for the dice you gave: 3\nP(sum \u2264 6) for "
                "the dice you gave: 1, 100.00%\nP(sum \u2265 6) for the dice you gave: 3/8, "
                "37.50%"},
        TipCase{"ASumTheDiceCannotThrow",
                {"One Die", kNoSix, {{6, 2}, {1, 2}}},
                6,
                "Sum 6\nCount: 2 of 4 throws, 50.00%\nExact probability: 0, 0.00%\n"
                "Expected count: 0\nP(sum \u2264 6): 1, 100.00%\nP(sum \u2265 6): 0, 0.00%"},
        // 6^10 ways: no short fraction, and the ends of the percentages say they are not 0 or 1.
        TipCase{"TenDiceAllSixes",
                {"Ten Dice", kFair, {}},
                60,
                "Sum 60\nCount: 0, no throws yet\nExact probability: under 0.01%\n"
                "Expected count: 0\nP(sum \u2264 60): 1, 100.00%\n"
                "P(sum \u2265 60): under 0.01%"},
        TipCase{"TenDiceAllButAllSixes",
                {"Ten Dice", kFair, {}},
                59,
                "Sum 59\nCount: 0, no throws yet\nExact probability: under 0.01%\n"
                "Expected count: 0\nP(sum \u2264 59): over 99.99%\n"
                "P(sum \u2265 59): under 0.01%"},
        // A share rounds to 0.01% from 0.00005 on: one throw in 15,000 is 0.0067%, one in
        // 25,000 is 0.004%; and their complements, at 99.993% and 99.996%.
        TipCase{"OneThrowInFifteenThousand",
                {"One Die", kFair, {{1, 1}, {2, 14'999}}},
                1,
                "Sum 1\nCount: 1 of 15,000 throws, 0.01%\nExact probability: 1/6, 16.67%\n"
                "Expected count: 2,500\nP(sum \u2264 1): 1/6, 16.67%\nP(sum \u2265 1): 1, 100.00%"},
        TipCase{"OneThrowInTwentyFiveThousand",
                {"One Die", kFair, {{1, 1}, {2, 24'999}}},
                1,
                "Sum 1\nCount: 1 of 25,000 throws, under 0.01%\nExact probability: 1/6, 16.67%\n"
                "Expected count: 4,166.67\nP(sum \u2264 1): 1/6, 16.67%\n"
                "P(sum \u2265 1): 1, 100.00%"},
        TipCase{
            "AllButOneThrowInFifteenThousand",
            {"One Die", kFair, {{1, 1}, {2, 14'999}}},
            2,
            "Sum 2\nCount: 14,999 of 15,000 throws, 99.99%\nExact probability: 1/6, 16.67%\n"
            "Expected count: 2,500\nP(sum \u2264 2): 1/3, 33.33%\nP(sum \u2265 2): 5/6, 83.33%"},
        TipCase{"AllButOneThrowInTwentyFiveThousand",
                {"One Die", kFair, {{1, 1}, {2, 24'999}}},
                2,
                "Sum 2\nCount: 24,999 of 25,000 throws, over 99.99%\nExact probability: 1/6, "
                "16.67%\nExpected count: 4,166.67\nP(sum \u2264 2): 1/3, 33.33%\n"
                "P(sum \u2265 2): 5/6, 83.33%"}),
    CaseName());

std::vector<int> SumsOf(const std::vector<TipPlace>& places) {
    std::vector<int> sums;
    for (const TipPlace& place : places) sums.push_back(place.sum);
    return sums;
}

std::vector<TipPlace> PlacesOf(const Setting& setting) {
    const DiceState state = StateOf(setting);
    return TipPlacesOf(state, SumChancesOf(DiceTestedAgainstOf(state)));
}

struct PlacesCase {
    const char* name;
    Setting setting;
    std::vector<int> sums;
};

class TipPlaces : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(TipPlaces, AreTheSlotsOfTheSumsThatCanBeThrownOrWere) {
    const PlacesCase& c = GetParam();
    EXPECT_EQ(SumsOf(PlacesOf(c.setting)), c.sums);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, TipPlaces,
    ::testing::Values(
        PlacesCase{"OneDie", {"One Die", kFair, {}}, {1, 2, 3, 4, 5, 6}},
        PlacesCase{"TwoDice", {"Two Dice", kFair, {}}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        PlacesCase{"ASumTheDiceInForceCannotThrow", {"One Die", kNoSix, {}}, {1, 2, 3, 4, 5}},
        PlacesCase{"ACountedSumTheyCannotThrow", {"One Die", kNoSix, {{6, 1}}}, {1, 2, 3, 4, 5, 6}},
        // Hidden weights: which slots answer must not tell that six weighs 0.
        PlacesCase{"WithTheWeightsHidden",
                   {"One Die", kNoSix, {}, TestAgainst::DiceInForce, true},
                   {1, 2, 3, 4, 5, 6}}),
    CaseName());

TEST(TipPlaces, SpanTheirSumsSlotsFromTheYAxisTopToTheXAxis) {
    const std::vector<TipPlace> places = PlacesOf({"Two Dice", kFair, {}});
    ASSERT_EQ(places.size(), 11u);
    for (const TipPlace& place : places) {
        const SumSlot slot = SlotOf(2, place.sum);
        EXPECT_EQ(place.left, slot.left) << place.sum;
        EXPECT_DOUBLE_EQ(place.left + place.width, slot.barLeft + slot.barWidth) << place.sum;
        EXPECT_EQ(place.top, kAxisTop);
        EXPECT_EQ(place.top + place.height, kAxisBottom);
    }
    // Side by side: the slots leave no gap in which the chart's description would answer.
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_DOUBLE_EQ(places[i].left, places[i - 1].left + places[i - 1].width);
    }
}

}  // namespace
}  // namespace rollwick
