// SPDX-License-Identifier: MIT
// Rollwick: the counts of the chart as a table for a spreadsheet, beside the exact distribution.
#pragma once

#include <cstdint>
#include <vector>

#include "readouts/table_text.h"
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
std::vector<CountsRow> CountsRowsOf(const DiceState& state, const ExactDistribution& exact);

/// The rows under the header "sum", "count", "observed_fraction", "exact_probability",
/// "expected_count", the sum and the count as whole numbers; for CsvText() and
/// TabSeparatedText().
Table CountsTableOf(const std::vector<CountsRow>& rows);

}  // namespace rollwick
