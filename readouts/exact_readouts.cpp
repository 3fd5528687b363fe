// SPDX-License-Identifier: MIT
#include "readouts/exact_readouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "sim/dice_count.h"

namespace rollwick {
std::string Rounded(double value, int decimals) {
    std::array<char, 64> buffer{};  // fixed notation of any value the readouts show
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

namespace {

std::string Tip(const std::string& statistic, double observed, std::int64_t throws, double exact) {
    std::string tip = statistic + " of the throws: ";
    tip += throws > 0 ? Rounded(observed, 4) : "none yet";
    // The first letter of the statistic goes to lower case after "Exact".
    std::string lower = statistic;
    lower.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.front())));
    return tip + "\nExact " + lower + " of the sum: " + Rounded(exact, 4);
}

/// "a", "a and b", "a, b and c".
std::string ListOf(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += i + 1 == values.size() ? " and " : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

std::string MostFrequent(const DiceState& state) {
    const auto& counts = state.sumCounts;
    const std::int64_t most = *std::max_element(counts.begin(), counts.end());
    std::vector<int> sums;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == most) sums.push_back(s);
    }
    return (sums.size() == 1 ? "Most frequent sum: " : "Most frequent sums: ") + ListOf(sums) +
           " (" + GroupedCount(most) + (most == 1 ? " throw)" : " throws)");
}

std::string FitText(const std::optional<GoodnessOfFit>& fit) {
    if (!fit) return "Too few throws yet to test the fit to the exact distribution.";
    const std::string p = fit->pValue < 0.0001 ? "p < 0.0001" : "p = " + Rounded(fit->pValue, 4);
    return "Fit to the exact distribution: chi-square " + Rounded(fit->chiSquare, 2) + " on " +
           std::to_string(fit->degreesOfFreedom) +
           (fit->degreesOfFreedom == 1 ? " degree of freedom, " : " degrees of freedom, ") + p +
           ".";
}

}  // namespace

StatisticTips StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                              const ExactDistribution& exact) {
    return {.mean = Tip("Mean", observed.mean, throws, exact.mean),
            .median = Tip("Median", observed.median, throws, exact.median),
            .mode = Tip("Mode", observed.mode, throws, exact.mode),
            .variance = Tip("Variance", observed.variance, throws, exact.variance),
            .sd = Tip("Standard deviation", observed.sd, throws, exact.sd)};
}

std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit) {
    std::string dice(choiceNames[static_cast<std::size_t>(state.choiceIndex - 1)]);
    std::transform(dice.begin(), dice.end(), dice.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws == 0) return "Histogram of the sums of " + dice + ": no throws yet.";
    return "Histogram of the sums of " + GroupedCount(throws) +
           (throws == 1 ? " throw of " : " throws of ") + dice + ". " + MostFrequent(state) + ". " +
           FitText(fit);
}

std::string GroupedCount(std::int64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace rollwick
