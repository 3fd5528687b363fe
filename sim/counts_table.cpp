// SPDX-License-Identifier: MIT
#include "sim/counts_table.h"

#include <utility>

#include "sim/table_text.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

std::string Table(const std::vector<CountsRow>& rows, const TableForm& form) {
    std::vector<std::vector<std::string>> fields;
    for (const CountsRow& row : rows) {
        std::vector<std::string> line{std::to_string(row.sum), std::to_string(row.count)};
        for (const double number :
             {row.observedFraction, row.exactProbability, row.expectedCount}) {
            line.push_back(NumberText(number, form.decimalPoint));
        }
        fields.push_back(std::move(line));
    }
    return TableText({"sum", "count", "observed_fraction", "exact_probability", "expected_count"},
                     fields, form);
}

}  // namespace

std::vector<CountsRow> CountsRows(const DiceState& state, const ExactDistribution& exact) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    const double n = static_cast<double>(throws);

    std::vector<CountsRow> rows;
    for (int s = state.diceCount; s <= kFaceCount * state.diceCount; ++s) {
        const std::int64_t count = state.sumCounts[s];
        rows.push_back({.sum = s,
                        .count = count,
                        .observedFraction = throws > 0 ? static_cast<double>(count) / n : 0.0,
                        .exactProbability = exact.probability[s],
                        .expectedCount = n * exact.probability[s]});
    }
    return rows;
}

std::string CsvText(const std::vector<CountsRow>& rows) {
    return Table(rows, kCsv);
}

std::string TabSeparatedText(const std::vector<CountsRow>& rows, std::string_view decimalPoint) {
    return Table(rows, {'\t', "\n", decimalPoint});
}

}  // namespace rollwick
