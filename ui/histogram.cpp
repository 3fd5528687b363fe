// SPDX-License-Identifier: MIT
#include "ui/histogram.h"

#include <string>

#include "sim/dice_count.h"
#include "sim/roll_engine.h"
#include "sim/statistics.h"

namespace rollwick {
namespace {

// The chart stops this far short of the right end of the x axis, where its arrowhead is drawn.
constexpr double kArrowheadRoom = 360.0;
constexpr double kAxisLabelGap = 60.0;  // between the x axis and the top of its labels

// Every sum owns a slot of 10 chart units; its bar is 7 units wide and starts 3 units in. The
// chart holds the slots of sums 1 to 6n and 3 units more, so the last bar ends as far from
// the chart's end as the first starts from the y axis.
void LayOutBars(Controls& controls, int diceCount) {
    for (BarShape& bar : controls.shpBar) {
        bar.visible = false;
    }
    const int lastSum = kFaceCount * diceCount;
    const double chartWidth = (kAxisRight - kArrowheadRoom) - kAxisLeft;
    const double unit = chartWidth / (10.0 * lastSum + 3.0);
    for (int s = 1; s <= lastSum; ++s) {
        controls.shpBar[s] = BarShape{.visible = true,
                                      .left = kAxisLeft + unit * (10.0 * s - 7.0),
                                      .top = kAxisBottom,
                                      .width = 7.0 * unit,
                                      .height = 0.0};
    }
}

void CentreLabelUnderBar(AxisLabel& label, int value, const Controls& controls) {
    label.caption = std::to_string(value);
    label.top = kAxisBottom + kAxisLabelGap;
    label.left = controls.shpBar[1].width / 2 + controls.shpBar[value].left - kAxisLabelWidth / 2;
}

// Six labels at the multiples of the number of dice, and one more for the sum 1.
void LayOutAxisLabels(Controls& controls, int diceCount) {
    for (int i = 0; i < kAxisLabelCount - 1; ++i) {
        CentreLabelUnderBar(controls.lblGraph[i], diceCount * (i + 1), controls);
    }
    CentreLabelUnderBar(controls.lblGraph[kAxisLabelCount - 1], 1, controls);
}

}  // namespace

void ResetHistogram(DiceState& state) {
    state.sumCounts.fill(0);
    // faceProbs stay as the weights made them: a reset must not throw a loaded die fair.
    state.controls.command2 = std::string(modeCaptions[state.rollMode]);
    UpdateStatistics(state);
    LayOutBars(state.controls, state.diceCount);
    state.barStep = kFirstBarStep;
    LayOutAxisLabels(state.controls, state.diceCount);
}

void Command3Click(DiceState& state) {
    ResetHistogram(state);
    state.rollMode = 0;
    state.controls.command2 = std::string(modeCaptions[0]);
}

void CmbDiceChange(DiceState& state, std::string_view text) {
    state.controls.cmbDice = std::string(text);
    SelectDiceCount(state);
    ResetHistogram(state);
}

}  // namespace rollwick
