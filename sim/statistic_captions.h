// SPDX-License-Identifier: MIT
// Rollwick: the captions of the five statistics of the thrown sums, and their text form.
#pragma once

#include <string>

#include "sim/dice_state.h"

namespace rollwick {

/// Computes the statistics of kStatistics for the sums in `sumCounts` (all sums 1 to 60) and
/// writes their captions, each rounded half upwards to its row's decimals. With no throws all
/// show 0.
void UpdateStatistics(DiceState& state);

/// The statistic text form: a sign position (a space unless negative), then the plain digits
/// with "." as the decimal point in every locale, no exponent, no trailing zeros, at most 15
/// significant digits, and a 0 before the point below 1 (" 0.25"). `value` is finite; -0 shows as
/// " 0".
std::string StatisticText(double value);

}  // namespace rollwick
