// SPDX-License-Identifier: MIT
#include "readouts/counts_table.h"

#include "stats/statistics.h"

namespace rollwick {

std::vector<CountsRow> CountsRowsOf(const DiceState& state, const ExactDistribution& exact) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    const double n = static_cast<double>(throws);

    std::vector<CountsRow> rows;
    for (int s = kLowestLabel * state.diceCount; s <= kHighestLabel * state.diceCount; ++s) {
        const std::int64_t count = state.sumCounts[s];
        rows.push_back({.sum = s,
                        .count = count,
                        .observedFraction = throws > 0 ? static_cast<double>(count) / n : 0.0,
                        .exactProbability = exact.probability[s],
                        .expectedCount = n * exact.probability[s]});
    }
    return rows;
}

Table CountsTableOf(const std::vector<CountsRow>& rows) {
    Table table{{"sum", "count", "observed_fraction", "exact_probability", "expected_count"}, {}};
    table.rows.reserve(rows.size());
    for (const CountsRow& row : rows) {
        table.rows.push_back({std::int64_t{row.sum}, row.count, row.observedFraction,
                              row.exactProbability, row.expectedCount});
    }
    return table;
}

}  // namespace rollwick
