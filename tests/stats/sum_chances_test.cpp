// SPDX-License-Identifier: MIT
#include "stats/sum_chances.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/case_name.h"
#include "support/dice_of.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Faces;

constexpr Faces kFair{1, 1, 1, 1, 1, 1};
constexpr Faces kOneFaceDouble{2, 1, 1, 1, 1, 1};
constexpr std::optional<Fraction> kLong = std::nullopt;

constexpr std::optional<Fraction> Of(std::int64_t numerator, std::int64_t denominator) {
    return Fraction{numerator, denominator};
}

struct ChanceCase {
    const char* name;
    Faces weights;
    int dice;
    int sum;
    std::optional<Fraction> exactly, atMost, atLeast;
};

class SumChance : public ::testing::TestWithParam<ChanceCase> {};

// The fractions counted by hand: two fair dice throw 10 three ways in 36, and 10 or more six;
// the die 2:1:1:1:1:1 throws 1 two ways in 7, and two of them throw 2 four ways in 49.
TEST_P(SumChance, IsTheFractionInLowestTerms) {
    const ChanceCase& c = GetParam();
    const SumChances chances = SumChancesOf(DiceOf(c.weights, kStandardLabels, c.dice))[c.sum];
    EXPECT_EQ(chances.exactly.fraction, c.exactly);
    EXPECT_EQ(chances.atMost.fraction, c.atMost);
    EXPECT_EQ(chances.atLeast.fraction, c.atLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, SumChance,
    ::testing::Values(
        ChanceCase{"TwoFairDiceTen", kFair, 2, 10, Of(1, 12), Of(11, 12), Of(1, 6)},
        ChanceCase{"TwoFairDiceSeven", kFair, 2, 7, Of(1, 6), Of(7, 12), Of(7, 12)},
        ChanceCase{"TwoFairDiceTwo", kFair, 2, 2, Of(1, 36), Of(1, 36), Of(1, 1)},
        ChanceCase{"TwoFairDiceOneIsImpossible", kFair, 2, 1, Of(0, 1), Of(0, 1), Of(1, 1)},
        ChanceCase{"TwoFairDiceThirteenIsImpossible", kFair, 2, 13, Of(0, 1), Of(1, 1), Of(0, 1)},
        ChanceCase{"LoadedDieOne", kOneFaceDouble, 1, 1, Of(2, 7), Of(2, 7), Of(1, 1)},
        ChanceCase{"LoadedDieSix", kOneFaceDouble, 1, 6, Of(1, 7), Of(1, 1), Of(1, 7)},
        ChanceCase{"TwoLoadedDiceTwo", kOneFaceDouble, 2, 2, Of(4, 49), Of(4, 49), Of(1, 1)},
        ChanceCase{"TwoLoadedDiceTwelve", kOneFaceDouble, 2, 12, Of(1, 49), Of(1, 1), Of(1, 49)},
        // 6^7 = 279,936 is still short, 6^8 = 1,679,616 is not.
        ChanceCase{"SevenFairDiceAllSixes", kFair, 7, 42, Of(1, 279'936), Of(1, 1), Of(1, 279'936)},
        ChanceCase{"EightFairDiceAllSixes", kFair, 8, 48, kLong, Of(1, 1), kLong},
        // Nine fair dice throw 31 in 767,394 of their 10,077,696 ways (counted apart), and at
        // most 31 in half of them, by symmetry about 31.5: long fractions that reduce to short.
        ChanceCase{"NineFairDiceBelowTheMiddle", kFair, 9, 31, Of(1579, 20'736), Of(1, 2),
                   Of(11'947, 20'736)}),
    CaseName());

struct DiceCase {
    const char* name;
    Faces weights;
    Faces labels;
    int dice;
};

class EverySum : public ::testing::TestWithParam<DiceCase> {};

// The doubles against the double convolution, and the three chances against each other, for a
// die added in 128 bits and one whose last dice are added in 192.
TEST_P(EverySum, AgreesWithTheDistributionAndAddsUp) {
    const DiceCase& c = GetParam();
    const DiceInForce dice = DiceOf(c.weights, c.labels, c.dice);
    const SumTable<SumChances> chances = SumChancesOf(dice);
    const ExactDistribution exact = ExactDistributionOf(dice);
    double below = 0.0;
    for (int s = 1; s <= kMaxSum; ++s) {
        const SumChances& at = chances[s];
        EXPECT_NEAR(at.exactly.value, exact.probability[s], 1e-15) << "sum " << s;
        EXPECT_NEAR(at.atLeast.value, 1.0 - below, 1e-12) << "sum " << s;
        below += exact.probability[s];
        EXPECT_NEAR(at.atMost.value, below, 1e-12) << "sum " << s;
        // A chance without a fraction lies strictly between 0 and 1.
        EXPECT_TRUE(at.exactly.fraction || at.exactly.value > 0.0) << "sum " << s;
        EXPECT_TRUE(at.atMost.fraction || at.atMost.value < 1.0) << "sum " << s;
    }
    EXPECT_EQ(chances[1].atLeast.fraction, Of(1, 1));
    EXPECT_EQ(chances[kMaxSum].atMost.fraction, Of(1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Dice, EverySum,
    ::testing::Values(
        DiceCase{"TenRelabelledLoadedDice", {5, 1, 3, 7, 2, 14}, {2, 2, 6, 1, 5, 4}, 10},
        DiceCase{
            "TenDiceBeyond128Bits", {5000, 1000, 3000, 7000, 2000, 14000}, kStandardLabels, 10}),
    CaseName());

}  // namespace
}  // namespace rollwick
