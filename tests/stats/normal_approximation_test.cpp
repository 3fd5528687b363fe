// SPDX-License-Identifier: MIT
#include "stats/normal_approximation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/exact_distribution.h"

namespace rollwick {
namespace {

// Phi by its closed form through the complementary error function.
double Phi(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

TEST(NormalApproximation, TwoFairDiceFollowTheClosedForm) {
    const ExactDistribution exact =
        ExactDistributionOf(DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 2));
    constexpr std::int64_t kThrows = 36'000;
    const auto counts = NormalCountsOf(exact, kThrows);
    // Two fair dice: mean 7, variance 2 * 35 / 12.
    const double sd = std::sqrt(35.0 / 6);
    EXPECT_EQ(counts[0], 0.0);
    for (int s = 1; s <= kMaxSum; ++s) {
        const double expected = kThrows * (Phi((s + 0.5 - 7) / sd) - Phi((s - 0.5 - 7) / sd));
        EXPECT_NEAR(counts[s], expected, 1e-9 * kThrows) << "sum " << s;
    }
    // The normal spreads past the sums the dice can throw, so it leaves a little outside 2..12,
    // and at the middle it expects fewer sevens than the 6,000 the dice do.
    EXPECT_GT(counts[1], 0.0);
    EXPECT_LT(counts[7], kThrows / 6.0);
}

TEST(NormalApproximation, NothingForASumThatCannotVary) {
    const auto counts =
        NormalCountsOf(ExactDistributionOf(DiceOf({0, 0, 1, 0, 0, 0}, kStandardLabels, 1)), 100);
    for (int s = 0; s <= kMaxSum; ++s) EXPECT_EQ(counts[s], 0.0) << "sum " << s;
}

}  // namespace
}  // namespace rollwick
