// SPDX-License-Identifier: MIT
// Rollwick: what the main window says, in words, of the throws against the exact distribution:
// the statistics labels' tooltips, the chart's description for tooltips and assistive
// technology, what it says of the run besides, and why Roll Once throws nothing once stopped.
// The words they are made of (counts, numbers, the level, the throws needed) come from
// readouts/words.h and readouts/numbers.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistic_table.h"
#include "stats/statistics.h"

namespace rollwick {

/// Which dice the exact values are those of, as the words name them.
enum class ExactOf {
    DiceInForce,  ///< "Exact mean of the sum: 3.5"
    FairDice,     ///< "Exact mean of the sum of fair dice: 3.5"
};

/// The tooltip of each statistics label, at its row of kStatistics, for `throws` throws with the
/// statistics `observed`, against `exact`, the distribution of the dice `of`: the statistic of
/// the throws, then the exact one, as in "Mean of the throws: 17.4312" and "Exact mean of the
/// sum: 17.5" on two lines. Numbers carry at most four decimals; with no throws the first line
/// says so instead.
StatisticTexts StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                               const ExactDistribution& exact, ExactOf of = ExactOf::DiceInForce);

/// The fit of the sums to the exact distribution (of fair dice when `fairDice`), or that there
/// are too few throws for one yet: "Fit to the exact distribution: chi-square 0.33 on 1 degree
/// of freedom, p = 0.5637."
std::string FitText(const std::optional<GoodnessOfFit>& fit, bool fairDice);

/// What the chart shows: the number of throws (with thousands separators) and of dice, the most
/// frequent sum or sums, and the fit to the exact distribution, or why there is none yet. The
/// fit names fair dice while the throws are tested against them (TestedAgainstFairDice()).
/// Entered throws are counted as "N entered throws".
std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit);

/// What the chart says of the run besides, after its description: why throwing stopped, if it
/// has; while the weights show and the dice in force are not fair (FallsAsFair()), how many
/// throws tell them from fair dice, `needed` being ThrowsNeededOf() those dice against fair ones
/// (nothing when no number up to kMostThrowsNeeded does), rounded up to two significant digits;
/// and the run's seed, or for entered throws that no seed drew them.
std::string RunDescription(const DiceState& state, const std::optional<std::int64_t>& needed);

/// The tooltip of Roll Once and the mode button while Stopped(): why they throw nothing, and
/// what lets them throw again.
std::string StoppedTip(const DiceState& state);

}  // namespace rollwick
