// SPDX-License-Identifier: MIT
#include "sim/counts_table.h"

#include <array>
#include <charconv>

#include "sim/statistics.h"

namespace rollwick {
namespace {

constexpr std::array<std::string_view, 5> kHeader{"sum", "count", "observed_fraction",
                                                  "exact_probability", "expected_count"};

/// `value` in the shortest form that reads back as itself, with `decimalPoint` for ".".
/// std::to_chars ignores the locale, so the text is the same everywhere.
std::string NumberText(double value, std::string_view decimalPoint) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalPoint);
    }
    return text;
}

std::string Table(const std::vector<CountsRow>& rows, char separator, std::string_view lineEnd,
                  std::string_view decimalPoint) {
    std::string text;
    for (std::size_t i = 0; i < kHeader.size(); ++i) {
        if (i > 0) text += separator;
        text += kHeader[i];
    }
    text += lineEnd;
    for (const CountsRow& row : rows) {
        text += std::to_string(row.sum);
        text += separator;
        text += std::to_string(row.count);
        for (const double number :
             {row.observedFraction, row.exactProbability, row.expectedCount}) {
            text += separator;
            text += NumberText(number, decimalPoint);
        }
        text += lineEnd;
    }
    return text;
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
    return Table(rows, ',', "\r\n", ".");
}

std::string TabSeparatedText(const std::vector<CountsRow>& rows, std::string_view decimalPoint) {
    return Table(rows, '\t', "\n", decimalPoint);
}

}  // namespace rollwick
