// SPDX-License-Identifier: MIT
#include "stats/exact_distribution.h"

#include <cmath>
#include <cstdint>

#include "stats/exact_counts.h"
#include "stats/median_and_mode.h"

namespace rollwick {
namespace {

/// Median and mode from the exact integer counts of the weights.
MedianAndMode ExactMedianAndMode(const DiceInForce& dice) {
    return exact_counts::WithExactCounts(
        dice, [](const auto& counts, const auto& ways) { return MedianAndModeOf(counts, ways); });
}

}  // namespace

DiceInForce DiceOf(const std::array<std::int16_t, kFaceCount>& weights,
                   const std::array<std::int16_t, kFaceCount>& labels, int count) {
    DiceInForce dice{.weights = weights, .labels = labels, .count = count};
    int total = 0;
    for (const std::int16_t weight : weights) total += weight;
    for (int k = 0; k < kFaceCount; ++k) dice.probs[k] = static_cast<double>(weights[k]) / total;
    return dice;
}

ExactDistribution ExactDistributionOf(const DiceInForce& dice) {
    ExactDistribution exact;
    exact.probability = exact_counts::AddDice(exact_counts::NoDice<double>(), 1, dice.count,
                                              exact_counts::ByValue(dice.probs, dice.labels));

    for (int s = 1; s <= kMaxSum; ++s) exact.mean += s * exact.probability[s];
    // Around the mean, so that the variance is a sum of terms that are never negative.
    for (int s = 1; s <= kMaxSum; ++s) {
        exact.variance += (s - exact.mean) * (s - exact.mean) * exact.probability[s];
    }
    exact.sd = std::sqrt(exact.variance);
    // A die whose faces all count the same throws one sum; rounding in P(s) may still leave a
    // variance of about 1e-30 there, where a sum that can vary has one above 1e-5.
    if (exact.variance > 1e-12) {
        double third = 0.0;
        double fourth = 0.0;
        for (int s = 1; s <= kMaxSum; ++s) {
            const double d = s - exact.mean;
            third += d * d * d * exact.probability[s];
            fourth += d * d * d * d * exact.probability[s];
        }
        exact.skewness = third / (exact.variance * exact.sd);
        exact.excessKurtosis = fourth / (exact.variance * exact.variance) - 3.0;
    }

    const MedianAndMode centre = ExactMedianAndMode(dice);
    exact.median = centre.median;
    exact.mode = centre.mode;
    return exact;
}

}  // namespace rollwick
