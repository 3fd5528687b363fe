// SPDX-License-Identifier: MIT
// Rollwick: the counts of the chart as a table for a spreadsheet, beside the exact distribution.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// One sum of the chart.
struct CountsRow {
    int sum = 0;
    std::int64_t count = 0;
    double observedFraction = 0.0;  ///< count / N; 0 while there are no throws
    double exactProbability = 0.0;  ///< P(sum)
    double expectedCount = 0.0;     ///< N * P(sum)
};

/// A row for every sum from `diceCount` to 6 * `diceCount`, the sums the dice in force can
/// reach, in ascending order.
std::vector<CountsRow> CountsRows(const DiceState& state, const ExactDistribution& exact);

/// The rows as CSV after RFC 4180: a header row
/// "sum,count,observed_fraction,exact_probability,expected_count", then one record per row,
/// each line ended by CR LF; numbers with "." as the decimal point whatever the locale, in the
/// shortest form that reads back as the same double.
std::string CsvText(const std::vector<CountsRow>& rows);

/// The same table with tabs between the fields and LF line ends, as a spreadsheet takes it from
/// the clipboard; `decimalPoint` stands for "." in the fractional numbers, so that a spreadsheet
/// working in the user's locale reads them as numbers.
std::string TabSeparatedText(const std::vector<CountsRow>& rows, std::string_view decimalPoint);

}  // namespace rollwick
