// SPDX-License-Identifier: MIT
// Rollwick: what the window says, in words, of the throws against the exact distribution: the
// statistics labels' tooltips and the chart's description for tooltips and assistive technology.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/dice_state.h"
#include "sim/exact_distribution.h"
#include "sim/goodness_of_fit.h"
#include "sim/statistics.h"

namespace rollwick {

/// The tooltip of each statistics label: the statistic of the throws, then the exact one, as in
/// "Mean of the throws: 17.4312" and "Exact mean of the sum: 17.5" on two lines.
struct StatisticTips {
    std::string mean;
    std::string median;
    std::string mode;
    std::string variance;
    std::string sd;
};

/// The tips for `throws` throws with the statistics `observed`, against `exact`. Numbers carry at
/// most four decimals; with no throws the first line says so instead.
StatisticTips StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                              const ExactDistribution& exact);

/// What the chart shows: the number of throws (with thousands separators) and of dice, the most
/// frequent sum or sums, and the fit to the exact distribution, or why there is none yet.
std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit);

/// `value` correctly rounded to at most `decimals` places, without trailing zeros; "0", never
/// "-0".
std::string Rounded(double value, int decimals);

/// `count`, not negative, in decimal with a comma between each group of three digits, as in
/// "1,234,567".
std::string GroupedCount(std::int64_t count);

}  // namespace rollwick
