// SPDX-License-Identifier: MIT
#include "sim/histogram.h"

#include <string>

#include "sim/dice_changes.h"
#include "sim/dice_count.h"
#include "sim/roll_engine.h"
#include "sim/running_record.h"
#include "sim/runs.h"
#include "sim/statistic_captions.h"

namespace rollwick {
namespace {

// The chart stops this far short of the right end of the x axis, where its arrowhead is drawn.
constexpr double kArrowheadRoom = 360.0;
constexpr double kAxisLabelGap = 60.0;  // between the x axis and the top of its labels

void LayOutBars(Controls& controls, int diceCount) {
    for (BarShape& bar : controls.shpBar) {
        bar.visible = false;
    }
    for (int s = 1; s <= kHighestLabel * diceCount; ++s) {
        const SumSlot slot = SlotOf(diceCount, s);
        controls.shpBar[s] = BarShape{.visible = true,
                                      .left = slot.barLeft,
                                      .top = kAxisBottom,
                                      .width = slot.barWidth,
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

SumSlot SlotOf(int diceCount, int s) {
    const double chartWidth = (kAxisRight - kArrowheadRoom) - kAxisLeft;
    const double unit = chartWidth / (10.0 * kHighestLabel * diceCount + 3.0);
    return {.left = kAxisLeft + unit * (10.0 * s - 10.0),
            .barLeft = kAxisLeft + unit * (10.0 * s - 7.0),
            .barWidth = 7.0 * unit};
}

void ResetHistogram(DiceState& state) {
    state.sumCounts.fill(0);
    state.faceTallies.fill(0);
    state.throwsFrom = ThrowsFrom::Engine;
    ClearRecord(state);
    // faceProbs stay as the weights made them: a reset must not throw a loaded die fair.
    SetRollMode(state, state.rollMode);
    UpdateStatistics(state);
    LayOutBars(state.controls, state.diceCount);
    state.barStep = kFirstBarStep;
    LayOutAxisLabels(state.controls, state.diceCount);
}

void Command3Click(DiceState& state) {
    ResetHistogram(state);
    StartNextRun(state);
    SetRollMode(state, RollMode::SingleThrows);
}

void CmbDiceChange(DiceState& state, std::string_view text) {
    const std::int16_t before = state.diceCount;
    state.controls.cmbDice = std::string(text);
    SelectDiceCount(state);
    ResetHistogram(state);
    StartNextRun(state);
    if (state.diceCount != before) DiceChanged(state, DiceChange::Faces);
}

}  // namespace rollwick
