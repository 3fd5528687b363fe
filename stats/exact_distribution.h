// SPDX-License-Identifier: MIT
// Rollwick: the distribution the sums of the throws should follow, worked out from the die and
// the number of dice rather than thrown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "stats/sums.h"

namespace rollwick {

/// The distribution of the sum of the dice in force, with its five statistics.
struct ExactDistribution {
    /// P(s) for the sums s = 1 to kMaxSum; index 0 is not a sum and stays 0.
    SumTable<double> probability{};
    double mean = 0.0;
    double variance = 0.0;
    double sd = 0.0;
    /// Median and mode by the rules the thrown sums' statistics follow, applied to P(s).
    double median = 0.0;
    double mode = 0.0;
    /// How far the sum is from normal: its skewness and excess kurtosis (0 for a normal
    /// distribution), from the same P(s). None when every throw sums the same.
    std::optional<double> skewness;
    std::optional<double> excessKurtosis;
};

/// The dice the next throws use, as far as the distribution of their sum goes.
struct DiceInForce {
    std::array<double, kFaceCount> probs{};          ///< `faceProbs`
    std::array<std::int16_t, kFaceCount> weights{};  ///< `faceWeights`
    std::array<std::int16_t, kFaceCount> labels{};   ///< `faceLabels`
    int count = 0;                                   ///< `diceCount`

    friend bool operator==(const DiceInForce&, const DiceInForce&) = default;
};

/// The distribution of the sum of `dice.count` dice, each showing face k+1 with probability
/// `probs[k]` and counting `labels[k]`. P(s), the mean and the variance are convolved in double
/// precision from `probs`, the numbers the engine draws against. The median and the mode hinge
/// on equalities (a running total of exactly one half, two sums equally likely), so they are
/// decided exactly, in integers, from the weights: `probs[k]` must be `weights[k]` over their
/// total, at least 1, as every probability update leaves them.
ExactDistribution ExactDistributionOf(const DiceInForce& dice);

/// `count` dice whose faces weigh `weights` (each at least 0, at least one above 0) and count
/// `labels`: each face's chance is its weight over the total weight, as the weight buttons leave
/// `faceProbs`.
DiceInForce DiceOf(const std::array<std::int16_t, kFaceCount>& weights,
                   const std::array<std::int16_t, kFaceCount>& labels, int count);

}  // namespace rollwick
