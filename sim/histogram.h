// SPDX-License-Identifier: MIT
// Rollwick: the histogram chart's layout and reset, as plain arithmetic in twips.
#pragma once

#include <string>
#include <string_view>

namespace rollwick {

struct DiceState;

/// The window's unit: every place and size is given in twips, 15 to a device-independent pixel.
inline constexpr double kTwipsPerPixel = 15.0;

/// Height in twips that one counted throw adds to its bar after a histogram reset.
inline constexpr double kFirstBarStep = 336.0;

// The chart's axes in twips (1440 to the inch, y grows downwards): the x axis `Line5` runs from
// (kAxisLeft, kAxisBottom) to (kAxisRight, kAxisBottom), the y axis `Line6` from
// (kAxisLeft, kAxisTop) down to (kAxisLeft, kAxisBottom).
inline constexpr double kAxisLeft = 720.0;
inline constexpr double kAxisRight = 8040.0;
inline constexpr double kAxisBottom = 9120.0;
inline constexpr double kAxisTop = 4080.0;

/// One filled rectangle of the chart, in twips.
struct BarShape {
    bool visible = false;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const BarShape&, const BarShape&) = default;
};

/// The numbers under the x axis: at the multiples of the number of dice, and at the sum 1.
inline constexpr int kAxisLabelCount = 7;

/// One number under the x axis; the window gives every axis label the same width.
struct AxisLabel {
    std::string caption;
    double left = 0.0;
    double top = 0.0;

    friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

/// Width in twips of every axis label `lblGraph`, used to centre it under its bar.
inline constexpr double kAxisLabelWidth = 375.0;

/// Where a sum stands on the chart, in twips. Every sum owns a slot of 10 chart units; its bar
/// is 7 units wide and starts 3 units into the slot.
struct SumSlot {
    double left = 0.0;      ///< where the slot starts: the end of the previous sum's bar
    double barLeft = 0.0;   ///< where the bar starts, 3 units in
    double barWidth = 0.0;  ///< 7 units; the slot and its bar end together
};

/// The slot of the sum `s` (1 to 60) on the chart of `diceCount` dice. The chart holds the
/// slots of sums 1 to 6 * diceCount and 3 units more, so the last bar ends as far from the
/// chart's end as the first starts from the y axis.
SumSlot SlotOf(int diceCount, int s);

/// Clears the counts and the running record, ends entered throws (the next are the engine's),
/// refreshes the statistics and lays out the bars and axis labels for the current number of
/// dice. The probabilities keep following the weights, and the mode button shows the caption of
/// the mode in force. The run and its seed are left alone.
void ResetHistogram(DiceState& state);

/// The Reset command `Command3`: resets the histogram, stops continuous throwing and starts the
/// next run (StartNextRun in sim/runs.h), whose seed moves on only if the last run threw.
void Command3Click(DiceState& state);

/// A change or a list choice of the dice choice box, whose text is `text`: selects the number
/// of dice, resets the histogram and starts the next run, as a Reset does; then raises
/// DiceChanged() when the number of dice changed.
void CmbDiceChange(DiceState& state, std::string_view text);

}  // namespace rollwick
