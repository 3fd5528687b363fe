// SPDX-License-Identifier: MIT
#include "readouts/exact_readouts.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/entered_throws.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/statistic_table.h"
#include "stats/statistics.h"

namespace rollwick {

namespace {

/// The dice the exact values are those of, after "of the sum" or "the exact distribution": none
/// for the dice in force, " of fair dice", " of the dice you gave".
std::string OfTheDice(TestAgainst against) {
    if (against == TestAgainst::DiceInForce) return {};
    return " of " + std::string(TestedDiceName(against));
}

std::string Tip(const std::string& statistic, double observed, std::int64_t throws, double exact,
                TestAgainst of) {
    std::string tip = statistic + " of the throws: ";
    tip += throws > 0 ? Rounded(observed, 4) : "none yet";
    // The first letter of the statistic goes to lower case after "Exact".
    std::string lower = statistic;
    lower.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.front())));
    return tip + "\nExact " + lower + " of the sum" + OfTheDice(of) + ": " + Rounded(exact, 4);
}

std::string MostFrequent(const DiceState& state) {
    const auto& counts = state.sumCounts;
    const std::int64_t most = *std::max_element(counts.begin(), counts.end());
    std::vector<std::string> sums;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == most) sums.push_back(std::to_string(s));
    }
    const auto kinds = static_cast<std::int64_t>(sums.size());
    return "Most frequent " + std::string(NounFor(kinds, "sum", "sums")) + ": " + ListOf(sums) +
           " (" + Counted(most, "throw", "throws") + ")";
}

/// Why throwing stopped: the count reached the number asked for, or stood past it when the
/// number was chosen.
std::string StoppedText(const DiceState& state) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    const std::string asked = GroupedCount(state.stopAfter);
    if (throws == state.stopAfter) return "Stopped at the " + asked + " throws asked for.";
    return "Stopped at " + GroupedCount(throws) + " throws, past the " + asked + " asked for.";
}

}  // namespace

std::string FitText(const std::optional<GoodnessOfFit>& fit, TestAgainst against) {
    const std::string distribution = "the exact distribution" + OfTheDice(against);
    if (!fit) return "Too few throws yet to test the fit to " + distribution + ".";
    return "Fit to " + distribution + ": " + ChiSquareText(*fit) + ".";
}

StatisticTexts StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                               const ExactDistribution& exact, TestAgainst of) {
    StatisticTexts tips;
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const StatisticRow& row = kStatistics[i];
        tips[i] = Tip(row.name, observed.*row.thrown, throws, exact.*row.exact, of);
    }
    return tips;
}

std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit) {
    const std::string dice = DiceName(state.diceCount);
    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws == 0) return "Histogram of the sums of " + dice + ": no throws yet.";
    const std::string counted = ThrowsEntered(state)
                                    ? Counted(throws, "entered throw", "entered throws")
                                    : Counted(throws, "throw", "throws");
    return "Histogram of the sums of " + counted + " of " + dice + ". " + MostFrequent(state) +
           ". " + FitText(fit, TestedAgainstOf(state));
}

bool TellsThrowsNeeded(const DiceState& state) {
    return !state.weightsHidden && CanBeToldApart(DiceInForceOf(state), DiceToTellFromOf(state));
}

std::string RunDescription(const DiceState& state, const std::optional<std::int64_t>& needed) {
    std::string text;
    if (Stopped(state) && !ThrowsEntered(state)) text += StoppedText(state) + " ";
    if (TellsThrowsNeeded(state)) {
        text +=
            ThrowsNeededSentence(needed, kTheseDice, ToTellFromName(TestedAgainstOf(state))) + " ";
    }
    // Entered throws were drawn from no seed, so no seed would repeat them.
    if (ThrowsEntered(state)) return text + "These throws were entered, not drawn from a seed.";
    return text + "Seed of this run: " + std::to_string(state.seed) + ".";
}

std::string StoppedTip(const DiceState& state) {
    return StoppedText(state) +
           " To throw again: Reset, choose another number of dice, or choose a larger number or "
           "Never under Stop After in the chart's menu.";
}

}  // namespace rollwick
