// SPDX-License-Identifier: MIT
#include "stats/exact_distribution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "support/case_name.h"
#include "support/dice_of.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Faces;

constexpr Faces kStandard{1, 2, 3, 4, 5, 6};
constexpr Faces kExampleOne{1, 1, 1, 4, 4, 5};

DiceInForce Dice(const Faces& weights, const Faces& labels, int count) {
    return DiceOf(weights, labels, count);
}

struct DiceCase {
    const char* name;
    Faces weights;
    Faces labels;
    int dice;
};

// Calls visit(sum, chance) for every one of the 6^n ways the faces can fall.
template <typename Visit>
void ForEveryWay(const DiceInForce& dice, Visit visit) {
    int ways = 1;
    for (int j = 0; j < dice.count; ++j) ways *= kFaceCount;
    for (int way = 0; way < ways; ++way) {
        int sum = 0;
        double chance = 1.0;
        for (int j = 0, rest = way; j < dice.count; ++j, rest /= kFaceCount) {
            sum += dice.labels[rest % kFaceCount];
            chance *= dice.probs[rest % kFaceCount];
        }
        visit(sum, chance);
    }
}

// P(s) by going through every way the faces can fall.
SumTable<double> Enumerated(const DiceInForce& dice) {
    SumTable<double> p{};
    ForEveryWay(dice, [&p](int sum, double chance) { p[sum] += chance; });
    return p;
}

class AgainstEnumeration : public ::testing::TestWithParam<DiceCase> {};

TEST_P(AgainstEnumeration, GivesEveryWayItsChance) {
    const DiceCase& c = GetParam();
    const DiceInForce dice = Dice(c.weights, c.labels, c.dice);
    const ExactDistribution exact = ExactDistributionOf(dice);
    const auto expected = Enumerated(dice);

    double mean = 0.0;
    for (int s = 0; s <= kMaxSum; ++s) {
        EXPECT_NEAR(exact.probability[s], expected[s], 1e-15) << "P(" << s << ")";
        mean += s * expected[s];
    }
    double variance = 0.0;
    for (int s = 1; s <= kMaxSum; ++s) variance += (s - mean) * (s - mean) * expected[s];
    EXPECT_NEAR(exact.mean, mean, 1e-12);
    EXPECT_NEAR(exact.variance, variance, 1e-12);
    EXPECT_NEAR(exact.sd * exact.sd, variance, 1e-12);
}

// The third and fourth central moments summed over every way the faces can fall, not over the
// sums.
TEST_P(AgainstEnumeration, SkewnessAndKurtosisOfEveryWay) {
    const DiceCase& c = GetParam();
    const DiceInForce dice = Dice(c.weights, c.labels, c.dice);
    const ExactDistribution exact = ExactDistributionOf(dice);
    std::array<double, 5> moment{};  // E[(S - mean)^k] for k = 2 to 4, around the exact mean
    ForEveryWay(dice, [&](int sum, double chance) {
        const double d = sum - exact.mean;
        for (int k = 2; k <= 4; ++k) moment[k] += std::pow(d, k) * chance;
    });
    ASSERT_TRUE(exact.skewness && exact.excessKurtosis);
    EXPECT_NEAR(*exact.skewness, moment[3] / std::pow(moment[2], 1.5), 1e-12);
    EXPECT_NEAR(*exact.excessKurtosis, moment[4] / (moment[2] * moment[2]) - 3.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    SmallDice, AgainstEnumeration,
    ::testing::Values(DiceCase{"FairDie", {1, 1, 1, 1, 1, 1}, kStandard, 1},
                      DiceCase{"LoadedTwoDice", {3, 1, 4, 2, 5, 1}, kStandard, 2},
                      DiceCase{"ExampleOneThreeDice", {1, 1, 1, 1, 1, 1}, kExampleOne, 3},
                      DiceCase{
                          "LoadedRelabelledThreeDice", {2, 1, 1, 3, 1, 7}, {6, 2, 6, 1, 3, 3}, 3},
                      // Face 1 never shows, so with these labels no sum below 6 occurs.
                      DiceCase{"FaceOfProbabilityZero", {0, 2, 1, 1, 3, 1}, kStandard, 3}),
    CaseName());

TEST(ExactDistribution, TenDiceFollowTheClosedForms) {
    const Faces weights{5, 1, 3, 0, 2, 9};
    const Faces labels{2, 2, 6, 1, 5, 4};
    const ExactDistribution exact = ExactDistributionOf(Dice(weights, labels, 10));
    // One die: mu = sum w * l / W, sigma^2 = sum w * l^2 / W - mu^2, with W = 20.
    const double mu = (5 * 2 + 1 * 2 + 3 * 6 + 2 * 5 + 9 * 4) / 20.0;
    const double sigma2 = (5 * 4 + 1 * 4 + 3 * 36 + 2 * 25 + 9 * 16) / 20.0 - mu * mu;
    EXPECT_NEAR(exact.mean, 10 * mu, 1e-12);
    EXPECT_NEAR(exact.variance, 10 * sigma2, 1e-12);
    double total = 0.0;
    for (const double p : exact.probability) total += p;
    EXPECT_NEAR(total, 1.0, 1e-14);
    EXPECT_EQ(exact.probability[9], 0.0) << "ten dice never sum below 10";
}

// One fair die: E[(X - 3.5)^4] = 707 / 48 over a variance of 35 / 12 squared gives a kurtosis of
// 1.7314, -1.2686 past the normal's 3. The excess kurtosis of a sum of n independent dice is
// that of one die over n, and the skewness of a symmetric sum is 0.
struct FairDiceCase {
    const char* name;
    int dice;
};

class FairDiceShape : public ::testing::TestWithParam<FairDiceCase> {};

TEST_P(FairDiceShape, KurtosisFallsAsOneOverTheNumberOfDice) {
    const int n = GetParam().dice;
    const ExactDistribution exact = ExactDistributionOf(Dice({1, 1, 1, 1, 1, 1}, kStandard, n));
    ASSERT_TRUE(exact.skewness && exact.excessKurtosis);
    EXPECT_NEAR(*exact.skewness, 0.0, 1e-12);
    EXPECT_NEAR(*exact.excessKurtosis * n, -1.2686, 0.00005);
    EXPECT_NEAR(*exact.excessKurtosis * n, (707.0 / 48) / (35.0 * 35 / 144) - 3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EveryNumberOfDice, FairDiceShape,
                         ::testing::Values(FairDiceCase{"OneDie", 1}, FairDiceCase{"TwoDice", 2},
                                           FairDiceCase{"ThreeDice", 3},
                                           FairDiceCase{"FourDice", 4}, FairDiceCase{"FiveDice", 5},
                                           FairDiceCase{"SixDice", 6}, FairDiceCase{"EightDice", 8},
                                           FairDiceCase{"TenDice", 10}),
                         CaseName());

TEST(ExactDistribution, OneSumAloneHasNoShape) {
    const ExactDistribution exact =
        ExactDistributionOf(Dice({1, 1, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4}, 3));
    EXPECT_NEAR(exact.variance, 0.0, 1e-12);
    EXPECT_FALSE(exact.skewness.has_value());
    EXPECT_FALSE(exact.excessKurtosis.has_value());
}

struct CentreCase {
    const char* name;
    Faces weights;
    Faces labels;
    int dice;
    double median;
    double mode;
};

class MedianAndModeOfTheDice : public ::testing::TestWithParam<CentreCase> {};

TEST_P(MedianAndModeOfTheDice, FollowTheRulesOfTheThrownSums) {
    const CentreCase& c = GetParam();
    const ExactDistribution exact = ExactDistributionOf(Dice(c.weights, c.labels, c.dice));
    EXPECT_EQ(exact.median, c.median);
    EXPECT_EQ(exact.mode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, MedianAndModeOfTheDice,
    ::testing::Values(
        // F(3) = 1/2: the median lies between 3 and 4; all six sums tie, so the mode is (1 + 6)
        // / 2.
        CentreCase{"FairDie", {1, 1, 1, 1, 1, 1}, kStandard, 1, 3.5, 3.5},
        CentreCase{"TwoFairDice", {1, 1, 1, 1, 1, 1}, kStandard, 2, 7, 7},
        // P(10) = P(11) = 27/216 and F(10) = 108/216 exactly.
        CentreCase{"ThreeFairDice", {1, 1, 1, 1, 1, 1}, kStandard, 3, 10.5, 10.5},
        // F(17) = 3888/7776 exactly; summed in doubles it comes out just short of one half.
        CentreCase{"FiveFairDice", {1, 1, 1, 1, 1, 1}, kStandard, 5, 17.5, 17.5},
        CentreCase{"TenFairDice", {1, 1, 1, 1, 1, 1}, kStandard, 10, 35, 35},
        // P(1) = 1/2 = F(1); the next sum with any chance is 4.
        CentreCase{"ExampleOne", {1, 1, 1, 1, 1, 1}, kExampleOne, 1, 2.5, 1},
        // A total weight of 1: every die shows 6.
        CentreCase{"OneFaceAlone", {0, 0, 0, 0, 0, 1}, kStandard, 10, 60, 60},
        // P(6) = 3/8 is the largest; F(4) = 4/8.
        CentreCase{"LoadedTowardsSix", {1, 1, 1, 1, 1, 3}, kStandard, 1, 4.5, 6},
        // The number of sixes among ten dice with weights 6 and 5 is binomial with
        // P(j + 1) / P(j) = (10 - j) / (j + 1) * 5 / 6, exactly 1 at j = 4: sums 30 and 35 tie.
        // F(30) = 0.4926 and F(35) = 0.7287, so the median is 35.
        CentreCase{"TieInOneHundredTwentyEightBits", {6, 0, 0, 0, 0, 5}, kStandard, 10, 35, 32.5},
        // The same ratio at a total weight of 32,758: W^10 is about 2^150.
        CentreCase{"TieInWideIntegers", {17868, 0, 0, 0, 0, 14890}, kStandard, 10, 35, 32.5}),
    CaseName());

}  // namespace
}  // namespace rollwick
