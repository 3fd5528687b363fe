// SPDX-License-Identifier: MIT
#include "readouts/window_view.h"

#include "readouts/exact_readouts.h"
#include "sim/stop_after.h"

namespace rollwick {
namespace {

constexpr const char* kModeButtonTip =
    "Left click starts what the button says: keep rolling, roll flat out, or stop";
// The box's rules leave no way to type a name (see SelectDiceCount), so the tip says what does
// choose one.
constexpr const char* kDiceBoxTip =
    "How many dice to throw: choose from the list, or step through it with the Up and Down keys; "
    "a name pasted whole is chosen too. A key typed in the box puts the choice in force back. "
    "Clears the chart at each of these, even when the choice stays the same.";

std::string FaceTip(const char* what, int face, const char* rest) {
    return std::string(what) + " of face " + std::to_string(face) + ": " + rest;
}

}  // namespace

WindowView WindowViewOf(const DiceState& state, const ExactTracker& tracker) {
    WindowView view;
    view.controls = state.controls;
    view.imgSmallShown = state.faceLabels;
    view.choiceIndex = state.choiceIndex;
    view.rollEnabled = !Stopped(state);
    view.command1Tip = view.rollEnabled ? std::string() : StoppedTip(state);
    view.command2Tip = view.rollEnabled ? std::string(kModeButtonTip) : view.command1Tip;
    view.cmbDiceTip = kDiceBoxTip;
    view.statisticTips = tracker.tips();
    view.chartDescription = tracker.description();
    for (int k = 0; k < kFaceCount; ++k) {
        const auto face = static_cast<std::size_t>(k);
        view.btnProbsTips[face] =
            FaceTip("Weight", k + 1,
                    state.weightsHidden ? "hidden, and the clicks do nothing, while Hide the "
                                          "Weights is on in the chart's menu"
                                        : "left click adds one, right click takes one away");
        view.imgSmallTips[face] =
            FaceTip("Label", k + 1, "left click raises it, right click lowers it");
    }
    return view;
}

}  // namespace rollwick
