// SPDX-License-Identifier: MIT
// Rollwick: the sums the dice can throw, and the one table of a value per sum.
#pragma once

#include <array>

namespace rollwick {

inline constexpr int kFaceCount = 6;
inline constexpr int kMaxSum = 60;  // ten dice, each counting at most 6

/// One value per sum, indexed by the sum itself: entry s for the sums 1 to kMaxSum, and entry 0,
/// which is not a sum, left at zero.
template <typename T>
using SumTable = std::array<T, kMaxSum + 1>;

}  // namespace rollwick
