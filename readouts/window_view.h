// SPDX-License-Identifier: MIT
// Rollwick: everything the main window draws, worked out from the state, so that the window
// draws by comparing this with what it last drew and decides nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "readouts/exact_tracker.h"
#include "sim/dice_state.h"
#include "stats/statistic_table.h"

namespace rollwick {

/// What the main window's controls show: the state's own Controls, and beside them what the
/// readouts add. The enabled flags and the tooltips live here rather than in Controls because
/// they are words and choices of the readouts (StoppedTip() among them), and sim/, which holds
/// Controls, may not include readouts/; the small dice and the choice are copied in so that
/// one comparison covers everything drawn.
struct WindowView {
    Controls controls;
    std::array<std::int16_t, kFaceCount> imgSmallShown{};  ///< the label each small die shows
    std::int16_t choiceIndex = 0;                          ///< the entry the dice box selects
    bool rollEnabled = true;  ///< Roll Once and the mode button take presses
    std::string command1Tip;
    std::string command2Tip;
    std::string cmbDiceTip;
    std::array<std::string, kFaceCount> btnProbsTips{};
    std::array<std::string, kFaceCount> imgSmallTips{};
    StatisticTexts statisticTips{};
    std::string chartDescription;  ///< the chart's tooltip and accessible description

    friend bool operator==(const WindowView&, const WindowView&) = default;
};

/// The view of `state`, with the exact side from `tracker` as its last follow() left it. While
/// Stopped(), Roll Once and the mode button take no presses and say why (StoppedTip()); while
/// the weights are hidden, the weight buttons' tips say that their clicks do nothing.
WindowView WindowViewOf(const DiceState& state, const ExactTracker& tracker);

}  // namespace rollwick
