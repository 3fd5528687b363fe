// SPDX-License-Identifier: MIT
// Dice for the tests of the statistics, made without the program's state: each face's chance is
// its weight over the total weight, as the weight buttons leave it.
#pragma once

#include <array>
#include <cstdint>

#include "stats/exact_distribution.h"

namespace rollwick::testing {

using Faces = std::array<std::int16_t, kFaceCount>;

inline constexpr Faces kStandardLabels{1, 2, 3, 4, 5, 6};

/// `count` dice whose faces weigh `weights` (at least one of them above 0) and count `labels`.
inline DiceInForce DiceOf(const Faces& weights, const Faces& labels, int count) {
    DiceInForce dice{.weights = weights, .labels = labels, .count = count};
    int total = 0;
    for (const std::int16_t weight : weights) total += weight;
    for (int k = 0; k < kFaceCount; ++k) dice.probs[k] = static_cast<double>(weights[k]) / total;
    return dice;
}

}  // namespace rollwick::testing
