// SPDX-License-Identifier: MIT
// Rollwick: the exact side of what the window shows, kept in step with the state at the least
// cost: the distribution is formed again only when the dice change, the texts only when the
// counts or the dice do.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "readouts/exact_readouts.h"
#include "readouts/expected_marks.h"
#include "sim/dice_state.h"
#include "sim/exact_distribution.h"

namespace rollwick {

/// Follows one state through its changes. Before the first follow() it holds nothing.
class ExactTracker {
  public:
    /// Brings the distribution, the statistics' tips and the chart's description in line with
    /// `state`. The distribution is formed again when anything of the dice in force differs from
    /// the dice it was formed for (a probability, a weight, a label or the number of dice); the
    /// texts when the dice or the counts differ. Returns whether the texts changed.
    bool follow(const DiceState& state);

    /// The distribution of the dice in force at the last follow().
    const ExactDistribution& exact() const { return exact_; }
    const StatisticTips& tips() const { return tips_; }
    const std::string& description() const { return description_; }
    /// The expected-count marks for `state`, on its scale of the moment. They move with every
    /// throw, so they are not kept.
    ExpectedMarks marks(const DiceState& state) const { return ExpectedMarksOf(state, exact_); }

  private:
    DiceInForce formedFor_;  ///< none before the first follow()
    ExactDistribution exact_;
    std::array<std::int64_t, kMaxSum + 1> describedCounts_{};
    StatisticTips tips_;
    std::string description_;
};

}  // namespace rollwick
