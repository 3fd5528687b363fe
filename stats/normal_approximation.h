// SPDX-License-Identifier: MIT
// Rollwick: how many throws of each sum the normal distribution with the sum's exact mean and
// variance expects, to show how close to normal the sum of the dice is.
#pragma once

#include <cstdint>

#include "stats/exact_distribution.h"
#include "stats/sums.h"

namespace rollwick {

/// For each sum s from 1 to kMaxSum, N (Phi(s + 1/2) - Phi(s - 1/2)) for `throws` throws, Phi the
/// distribution function of the normal with `exact`'s mean and variance: the throws of s the
/// normal approximation expects. Index 0 stays 0, and so does every sum while the exact sum
/// cannot vary.
SumTable<double> NormalCountsOf(const ExactDistribution& exact, std::int64_t throws);

}  // namespace rollwick
