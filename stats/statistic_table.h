// SPDX-License-Identifier: MIT
// Rollwick: the five statistics of the sums, said once. Their captions, their tooltips and the
// window's labels all go through this table, so adding a statistic is adding one row here (and
// a place for its label in the window).
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "stats/exact_distribution.h"
#include "stats/statistics.h"

namespace rollwick {

/// One statistic: how the program names it, shows it and finds it in the thrown and the exact
/// results.
struct StatisticRow {
    const char* name;     ///< as the tooltips say it: "Standard deviation"
    const char* caption;  ///< how its label's caption begins: "StdDev = "
    int decimals;         ///< the decimal places its caption is rounded to
    double SumStatistics::*thrown;
    double ExactDistribution::*exact;
};

/// The statistics in the order the window lays out their labels; every table of one value per
/// statistic (the captions, the tooltips) is indexed by a row of it.
inline constexpr std::array kStatistics{
    StatisticRow{"Mean", "Mean = ", 1, &SumStatistics::mean, &ExactDistribution::mean},
    StatisticRow{"Median", "Median = ", 1, &SumStatistics::median, &ExactDistribution::median},
    StatisticRow{"Mode", "Mode = ", 1, &SumStatistics::mode, &ExactDistribution::mode},
    StatisticRow{"Variance", "Variance = ", 2, &SumStatistics::variance,
                 &ExactDistribution::variance},
    StatisticRow{"Standard deviation", "StdDev = ", 2, &SumStatistics::sd, &ExactDistribution::sd},
};

inline constexpr std::size_t kStatisticCount = kStatistics.size();

/// One text for each statistic, at its row of kStatistics.
using StatisticTexts = std::array<std::string, kStatisticCount>;

}  // namespace rollwick
