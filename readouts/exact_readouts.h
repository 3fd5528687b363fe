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

/// The tooltip of each statistics label, at its row of kStatistics, for `throws` throws with the
/// statistics `observed`, against `exact`, the distribution of the dice `of`: the statistic of
/// the throws, then the exact one, as in "Mean of the throws: 17.4312" and "Exact mean of the
/// sum: 17.5" on two lines; fair dice and the user's own are named, as in "Exact mean of the sum
/// of fair dice: 3.5". Numbers carry at most four decimals; with no throws the first line says so
/// instead.
StatisticTexts StatisticTipsOf(const SumStatistics& observed, std::int64_t throws,
                               const ExactDistribution& exact,
                               TestAgainst of = TestAgainst::DiceInForce);

/// The fit of the sums to the exact distribution (of the dice tested `against`), or that there
/// are too few throws for one yet: "Fit to the exact distribution: chi-square 0.33 on 1 degree
/// of freedom, p = 0.5637."
std::string FitText(const std::optional<GoodnessOfFit>& fit, TestAgainst against);

/// What the chart shows: the number of throws (with thousands separators) and of dice, the most
/// frequent sum or sums, and the fit to the exact distribution, or why there is none yet. The
/// fit names fair dice or the user's own while the throws are tested against them
/// (TestedAgainstOf()). Entered throws are counted as "N entered throws".
std::string ChartDescription(const DiceState& state, const std::optional<GoodnessOfFit>& fit);

/// True when the chart tells how many throws tell the dice in force from those they are told
/// from (DiceToTellFromOf(), fair dice or the user's own): while the weights show, and the test
/// can tell them apart at all (CanBeToldApart()).
bool TellsThrowsNeeded(const DiceState& state);

/// What the chart says of the run besides, after its description: why throwing stopped, if it
/// has; while TellsThrowsNeeded(state), how many throws tell the dice in force apart from those,
/// `needed` being ThrowsNeededOf() the dice in force against those (nothing when no number up to
/// kMostThrowsNeeded does), rounded up to two significant digits; and the run's seed, or for
/// entered throws that no seed drew them.
std::string RunDescription(const DiceState& state, const std::optional<std::int64_t>& needed);

/// The tooltip of Roll Once and the mode button while Stopped(): why they throw nothing, and
/// what lets them throw again.
std::string StoppedTip(const DiceState& state);

}  // namespace rollwick
