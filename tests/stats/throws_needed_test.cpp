// SPDX-License-Identifier: MIT
#include "stats/throws_needed.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "support/case_name.h"
#include "support/simulated_power.h"

namespace rollwick {
namespace {

using testing::CaseName;
using Weights = std::array<std::int16_t, kFaceCount>;

/// The state at start-up with `dice` and the weights `weights`.
DiceState Loaded(const char* dice, const Weights& weights) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, dice);
    state.faceWeights = weights;
    UpdateProbabilities(state);
    return state;
}

SumTable<double> InForce(const DiceState& state) {
    return ExactDistributionOf(DiceInForceOf(state)).probability;
}

SumTable<double> Fair(const DiceState& state) {
    return ExactDistributionOf(FairDiceOf(DiceInForceOf(state))).probability;
}

struct LoadedCase {
    const char* name;
    const char* dice;
    Weights weights;
};

class SimulatedPower : public ::testing::TestWithParam<LoadedCase> {};

// 400 experiments of the N throws stated, each thrown flat out to its Stop After number with
// a seed of its own and tested at 5% against fair dice, as the window tests them. A correct N
// has each experiment reject with a chance of 0.8 (a shade more, as N is the least to reach
// it), so the rejections lie within the binomial 99.9% interval around 0.8 of 400 but once in
// a thousand such checks; a power from the wrong distribution, pooling or noncentrality misses
// it by far more than the interval's width of about 13 percentage points.
TEST_P(SimulatedPower, RejectsFairDiceEightTimesInTen) {
    const LoadedCase& c = GetParam();
    const DiceState loaded = Loaded(c.dice, c.weights);
    const SumTable<double> fair = Fair(loaded);
    const std::optional<std::int64_t> needed = ThrowsNeededOf(InForce(loaded), fair);
    ASSERT_TRUE(needed.has_value());

    constexpr int kExperiments = 400;
    const int rejected =
        testing::RejectionsOf(loaded, *needed, kExperiments, 1'000, [&](const DiceState& state) {
            const auto fit = FitOf(state.sumCounts, fair);
            EXPECT_TRUE(fit.has_value());
            return fit && fit->pValue < kTestLevel;
        });
    testing::ExpectThePowerWanted(rejected, kExperiments, *needed);
}

INSTANTIATE_TEST_SUITE_P(
    ThrowsNeeded, SimulatedPower,
    ::testing::Values(LoadedCase{"TwoDiceOneFaceDouble", "Two Dice", {2, 1, 1, 1, 1, 1}},
                      LoadedCase{
                          "TenDiceOneFaceATenthHeavier", "Ten Dice", {11, 10, 10, 10, 10, 10}}),
    CaseName());

class LeastThrows : public ::testing::TestWithParam<LoadedCase> {};

TEST_P(LeastThrows, ReachTheWantedPowerAndOneFewerDoesNot) {
    const DiceState loaded = Loaded(GetParam().dice, GetParam().weights);
    const std::optional<std::int64_t> needed = ThrowsNeededOf(InForce(loaded), Fair(loaded));
    ASSERT_TRUE(needed.has_value());
    EXPECT_GE(PowerOf(InForce(loaded), Fair(loaded), *needed), kPowerWanted);
    EXPECT_LT(PowerOf(InForce(loaded), Fair(loaded), *needed - 1), kPowerWanted);
}

INSTANTIATE_TEST_SUITE_P(
    ThrowsNeeded, LeastThrows,
    ::testing::Values(
        LoadedCase{"OneDie", "One Die", {2, 1, 1, 1, 1, 1}},
        LoadedCase{"TwoDice", "Two Dice", {2, 1, 1, 1, 1, 1}},
        LoadedCase{"EightDiceTilted", "Eight Dice", {9, 10, 10, 10, 10, 11}},
        LoadedCase{"TenDice", "Ten Dice", {11, 10, 10, 10, 10, 10}},
        // Hundreds of thousands of throws, where most sums have a cell of their own.
        LoadedCase{"TenDiceBarelyLoaded", "Ten Dice", {101, 100, 100, 100, 100, 100}},
        // Every die shows 1: all throws fall in the lowest cell from the first test on.
        LoadedCase{"TenDiceShowingOne", "Ten Dice", {1, 0, 0, 0, 0, 0}}),
    CaseName());

TEST(ThrowsNeeded, NoNumberOfThrowsTellsFairDiceFromThemselves) {
    const DiceState fair = StartUp(0);
    for (const std::int64_t n : {12, 30, 1'000, 1'000'000}) {
        // The noncentrality is 0, so the test rejects as often as its level says.
        EXPECT_NEAR(PowerOf(Fair(fair), Fair(fair), n), kTestLevel, 1e-12) << n << " throws";
    }
    EXPECT_EQ(ThrowsNeededOf(Fair(fair), Fair(fair)), std::nullopt);
}

TEST(ThrowsNeeded, SaysNoneWhenABillionThrowsAreNotEnough) {
    // Ten dice whose first face weighs 5462 / 32767 in place of 1/6.
    const DiceState loaded = Loaded("Ten Dice", {5462, 5461, 5461, 5461, 5461, 5461});
    EXPECT_LT(PowerOf(InForce(loaded), Fair(loaded), kMostThrowsNeeded), kPowerWanted);
    EXPECT_EQ(ThrowsNeededOf(InForce(loaded), Fair(loaded)), std::nullopt);
}

TEST(ThrowsNeeded, NoTestBeforeTwoCellsAndCertaintyFarBeyond) {
    const DiceState loaded = Loaded("Ten Dice", {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(PowerOf(InForce(loaded), Fair(loaded), 9), 0.0) << "nine throws expect one cell";
    EXPECT_EQ(PowerOf(InForce(loaded), Fair(loaded), kMostThrowsNeeded), 1.0);
}

/// The exact chance that N throws of one die falling as `thrown` have a chi-square, against
/// `tested` and over the cells FitOf forms for N, above the test's critical value: the sum of
/// the multinomial chances of every way N throws can fall on six faces.
double ExactPowerOfOneDie(const SumTable<double>& thrown, const SumTable<double>& tested, int n) {
    const Pooling pooling = PoolingOf(tested, n);
    const double critical = ChiSquareCriticalValue(pooling.cells - 1, kTestLevel);
    SumTable<std::int64_t> counts{};
    double power = 0.0;
    // counts[1] to counts[5] run through every split of at most N throws; face 6 takes the rest.
    const auto split = [&](auto& self, int face, int left) -> void {
        if (face == kFaceCount) {
            counts[kFaceCount] = left;
            double logChance = std::lgamma(n + 1.0);
            for (int f = 1; f <= kFaceCount; ++f) {
                const auto c = static_cast<double>(counts[f]);
                logChance += c * std::log(thrown[f]) - std::lgamma(c + 1.0);
            }
            if (PearsonChiSquare(counts, tested, pooling, n) > critical) {
                power += std::exp(logChance);
            }
            return;
        }
        for (int c = 0; c <= left; ++c) {
            counts[face] = c;
            self(self, face + 1, left - c);
        }
    };
    split(split, 1, n);
    return power;
}

struct ExactCase {
    const char* name;
    Weights weights;
};

class AgainstTheExactPower : public ::testing::TestWithParam<ExactCase> {};

// Thirty throws of one die, which expects 5 a face there, so that each face is a cell of its
// own (at 5, not only above it) and the chances can be summed whole. The exact powers are 0.822,
// 0.575, 0.637 and 0.510; the usual noncentral law, which lets the chi-square spread no more
// than near fair dice, gives 0.904, 0.644, 0.657 and 0.510: the more loaded the die, the more
// it overstates them.
TEST_P(AgainstTheExactPower, PowerOfThirtyThrowsOfOneDieIsWithinAPoint) {
    constexpr int kThrows = 30;
    const DiceState loaded = Loaded("One Die", GetParam().weights);
    const double exact = ExactPowerOfOneDie(InForce(loaded), Fair(loaded), kThrows);
    EXPECT_NEAR(PowerOf(InForce(loaded), Fair(loaded), kThrows), exact, 0.01);
}

INSTANTIATE_TEST_SUITE_P(ThrowsNeeded, AgainstTheExactPower,
                         ::testing::Values(ExactCase{"FirstFaceFourInNine", {4, 1, 1, 1, 1, 1}},
                                           ExactCase{"FirstFaceThreeInEight", {3, 1, 1, 1, 1, 1}},
                                           ExactCase{"TwoFacesThreeInTen", {3, 3, 1, 1, 1, 1}},
                                           ExactCase{"WeightsOneToSix", {1, 2, 3, 4, 5, 6}}),
                         CaseName());

// At 29 throws one die expects less than 5 a face, so the fit pools the faces in pairs: three
// cells, whose chi-square takes so few values that a fitted law misses its exact power (0.623
// for the first face 4 in 9) by about 3 points, and the power is summed over the 465 ways the
// throws can fall on them. A power over six cells would be near the 0.822 of 30 throws.
TEST(ThrowsNeeded, PowerPoolsTheCellsAsTheFitDoes) {
    const DiceState loaded = Loaded("One Die", {4, 1, 1, 1, 1, 1});
    const double exact = ExactPowerOfOneDie(InForce(loaded), Fair(loaded), 29);
    EXPECT_NEAR(PowerOf(InForce(loaded), Fair(loaded), 29), exact, 0.04);
}

}  // namespace
}  // namespace rollwick
