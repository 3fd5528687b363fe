// SPDX-License-Identifier: MIT
// Rollwick: the histogram chart's layout and reset, as plain arithmetic in twips.
#pragma once

#include "sim/dice_state.h"

#include <string_view>

namespace rollwick {

/// Width in twips of every axis label `lblGraph`, used to centre it under its bar.
inline constexpr double kAxisLabelWidth = 375.0;

/// Clears the counts, refreshes the statistics and lays out the bars and axis labels for the
/// current number of dice. The probabilities keep following the weights, and the mode button
/// shows the caption of the mode in force.
void ResetHistogram(DiceState& state);

/// The Reset command `Command3`: resets the histogram and stops continuous throwing.
void Command3Click(DiceState& state);

/// A change or a list choice of the dice choice box, whose text is `text`: selects the number
/// of dice and resets the histogram.
void CmbDiceChange(DiceState& state, std::string_view text);

}  // namespace rollwick
