// SPDX-License-Identifier: MIT
#include "readouts/exact_readouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "sim/dice_count.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/statistic_table.h"
#include "stats/statistics.h"
#include "stats/throws_needed.h"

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

std::string Tip(const std::string& statistic, double observed, std::int64_t throws, double exact,
                ExactOf of) {
    std::string tip = statistic + " of the throws: ";
    tip += throws > 0 ? Rounded(observed, 4) : "none yet";
    // The first letter of the statistic goes to lower case after "Exact".
    std::string lower = statistic;
    lower.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.front())));
    const char* sum = of == ExactOf::FairDice ? " of the sum of fair dice: " : " of the sum: ";
    return tip + "\nExact " + lower + sum + Rounded(exact, 4);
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

/// Why throwing stopped: the count reached the number asked for, or stood past it when the
/// number was chosen.
std::string StoppedText(const DiceState& state) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    const std::string asked = GroupedCount(state.stopAfter);
    if (throws == state.stopAfter) return "Stopped at the " + asked + " throws asked for.";
    return "Stopped at " + GroupedCount(throws) + " throws, past the " + asked + " asked for.";
}

std::string FitText(const std::optional<GoodnessOfFit>& fit, bool fairDice) {
    const std::string distribution =
        fairDice ? "the exact distribution of fair dice" : "the exact distribution";
    if (!fit) return "Too few throws yet to test the fit to " + distribution + ".";
    return "Fit to " + distribution + ": " + ChiSquareText(*fit) + ".";
}

}  // namespace

std::string PowerAndLevelText() {
    return std::to_string(std::lround(kPowerWanted * 10)) + " times in 10 at the " +
           std::to_string(std::lround(kTestLevel * 100)) + "% level";
}

std::string ChiSquareText(const GoodnessOfFit& fit) {
    const std::string p = fit.pValue < 0.0001 ? "p < 0.0001" : "p = " + Rounded(fit.pValue, 4);
    return "chi-square " + Rounded(fit.chiSquare, 2) + " on " +
           std::to_string(fit.degreesOfFreedom) +
           (fit.degreesOfFreedom == 1 ? " degree of freedom, " : " degrees of freedom, ") + p;
}

StatisticTexts StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                               const ExactDistribution& exact, ExactOf of) {
    StatisticTexts tips;
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const StatisticRow& row = kStatistics[i];
        tips[i] = Tip(row.name, observed.*row.thrown, throws, exact.*row.exact, of);
    }
    return tips;
}

std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit) {
    std::string dice(choiceNames[static_cast<std::size_t>(state.choiceIndex - 1)]);
    std::transform(dice.begin(), dice.end(), dice.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws == 0) return "Histogram of the sums of " + dice + ": no throws yet.";
    return "Histogram of the sums of " + GroupedCount(throws) +
           (throws == 1 ? " throw of " : " throws of ") + dice + ". " + MostFrequent(state) + ". " +
           FitText(fit, TestedAgainstFairDice(state));
}

std::string RunDescription(const DiceState& state, const std::optional<std::int64_t>& needed) {
    std::string text;
    if (Stopped(state)) text += StoppedText(state) + " ";
    if (!state.weightsHidden && !FallsAsFair(DiceInForceOf(state))) {
        text += needed ? "About " + GroupedCount(AboutThrows(*needed)) + " throws tell"
                       : "No number of throws up to " + GroupedCount(kMostThrowsNeeded) + " tells";
        text += " these dice from fair ones " + PowerAndLevelText() + ". ";
    }
    return text + "Seed of this run: " + std::to_string(state.seed) + ".";
}

std::string StoppedTip(const DiceState& state) {
    return StoppedText(state) +
           " To throw again: Reset, choose another number of dice, or choose a larger number or "
           "Never under Stop After in the chart's menu.";
}

std::int64_t AboutThrows(std::int64_t throws) {
    std::int64_t step = 1;
    while (throws / step >= 100) step *= 10;
    return (throws + step - 1) / step * step;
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
