// SPDX-License-Identifier: MIT
// Rollwick: the five statistics of the thrown sums and the text form of their captions.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/dice_state.h"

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
std::int64_t ThrowCount(const std::array<std::int64_t, kMaxSum + 1>& counts);

/// The statistics of the thrown sums in `counts` (all sums 1 to 60), exact in integers.
SumStatistics StatisticsOf(const std::array<std::int64_t, kMaxSum + 1>& counts);

/// Computes mean, median, mode, variance and standard deviation of the sums in `sumCounts`
/// (all sums 1 to 60) and writes the five statistics captions. With no throws all show 0.
void UpdateStatistics(DiceState& state);

/// The statistic text form: a sign position (a space unless negative), then the plain digits
/// with "." as the decimal point in every locale, no exponent, no trailing zeros, at most 15
/// significant digits, and a 0 before the point below 1 (" 0.25"). `value` is finite; -0 shows as
/// " 0".
std::string StatisticText(double value);

}  // namespace rollwick
