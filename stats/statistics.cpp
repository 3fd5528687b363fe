// SPDX-License-Identifier: MIT
#include "stats/statistics.h"

#include <cmath>
#include <cstdint>

#include "stats/median_and_mode.h"

namespace rollwick {
namespace {

__extension__ typedef __int128 Int128;

}  // namespace

std::int64_t ThrowCount(const SumTable<std::int64_t>& counts) {
    std::int64_t throws = 0;
    for (const std::int64_t count : counts) throws += count;
    return throws;
}

// Counts and the sums of s and s * s stay in integers, so every statistic is exact however
// many throws there are, as long as the sum of s * s * count fits in 64 bits (totals up to
// 2^51 throws, over a century flat out).
SumStatistics StatisticsOf(const SumTable<std::int64_t>& counts) {
    const std::int64_t n = ThrowCount(counts);
    std::int64_t s1 = 0;
    std::int64_t s2 = 0;
    for (int s = 1; s <= kMaxSum; ++s) {
        s1 += s * counts[s];
        s2 += counts[s] * s * s;
    }
    if (n < 1) return {};

    SumStatistics result;
    const MedianAndMode centre = MedianAndModeOf(counts, n);
    result.median = centre.median;
    result.mode = centre.mode;
    result.mean = static_cast<double>(s1) / static_cast<double>(n);
    // meanSq - mean * mean, taken over the common denominator N * N in 128-bit integers. The
    // numerator N * S2 - S1 * S1 is N times the sum of count * (s - mean)^2, never negative, so
    // the square root below always has a real answer; in doubles the two nearly equal terms
    // could cancel to a small negative number.
    const Int128 numerator = Int128{n} * s2 - Int128{s1} * s1;
    const Int128 denominator = Int128{n} * n;
    result.variance = static_cast<double>(numerator) / static_cast<double>(denominator);
    result.sd = std::sqrt(result.variance);
    return result;
}

}  // namespace rollwick
