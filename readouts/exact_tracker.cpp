// SPDX-License-Identifier: MIT
#include "readouts/exact_tracker.h"

#include "sim/goodness_of_fit.h"
#include "sim/statistics.h"

namespace rollwick {

bool ExactTracker::follow(const DiceState& state) {
    const DiceInForce dice = DiceInForceOf(state);
    const bool newDice = dice != formedFor_;
    if (newDice) {
        formedFor_ = dice;
        exact_ = ExactDistributionOf(dice);
    }
    if (!newDice && describedCounts_ == state.sumCounts) return false;
    describedCounts_ = state.sumCounts;
    tips_ = StatisticTipsOf(StatisticsOf(state.sumCounts), ThrowCount(state.sumCounts), exact_);
    description_ = ChartDescription(state, FitOf(state.sumCounts, exact_.probability));
    return true;
}

}  // namespace rollwick
