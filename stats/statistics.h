// SPDX-License-Identifier: MIT
// Rollwick: the five statistics of the thrown sums.
#pragma once

#include <cstdint>

#include "stats/sums.h"

namespace rollwick {

/// The five statistics of a histogram of sums; all 0 for an empty one.
struct SumStatistics {
    double mean = 0.0;
    double median = 0.0;
    double mode = 0.0;
    double variance = 0.0;  ///< the population variance, never negative
    double sd = 0.0;
};

/// The number of throws in `counts`: the total of the counts of every sum.
std::int64_t ThrowCount(const SumTable<std::int64_t>& counts);

/// The statistics of the thrown sums in `counts` (all sums 1 to kMaxSum), exact in integers.
SumStatistics StatisticsOf(const SumTable<std::int64_t>& counts);

}  // namespace rollwick
