// SPDX-License-Identifier: MIT
// Rollwick: the level Pearson's test of the sums rejects at, and the power that the throws
// needed aim for: one pair of numbers for the fit, the throws needed and every text about them.
#pragma once

namespace rollwick {

/// The level the test rejects at, and the share of experiments it must reject to tell.
inline constexpr double kTestLevel = 0.05;
inline constexpr double kPowerWanted = 0.8;

}  // namespace rollwick
