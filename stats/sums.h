// SPDX-License-Identifier: MIT
// Rollwick: the sums the dice can throw, and the one table of a value per sum.
#pragma once

#include <array>

#include "stats/dice_limits.h"

namespace rollwick {

/// The highest sum: the most dice, each counting the highest label.
inline constexpr int kMaxSum = kMaxDice * kHighestLabel;

/// One value per sum, indexed by the sum itself: entry s for the sums 1 to kMaxSum, and entry 0,
/// which is not a sum, left at zero.
template <typename T>
using SumTable = std::array<T, kMaxSum + 1>;

}  // namespace rollwick
