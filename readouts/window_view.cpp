// SPDX-License-Identifier: MIT
#include "readouts/window_view.h"

#include "readouts/exact_readouts.h"
#include "sim/entered_throws.h"
#include "sim/stop_after.h"

namespace rollwick {
namespace {

constexpr const char* kModeButtonTip =
    "Left click starts what the button says: keep rolling, roll flat out, or stop";

std::string FaceTip(const char* what, int face, const char* rest) {
    return std::string(what) + " of face " + std::to_string(face) + ": " + rest;
}

}  // namespace

FaceTips FaceTipsOf(bool weightsHidden) {
    FaceTips tips;
    for (int k = 0; k < kFaceCount; ++k) {
        const auto face = static_cast<std::size_t>(k);
        tips.btnProbs[face] =
            FaceTip("Weight", k + 1,
                    weightsHidden ? "hidden, and the clicks do nothing, while Hide the "
                                    "Weights is on in the chart's menu"
                                  : "left click adds one, right click takes one away");
        tips.imgSmall[face] =
            FaceTip("Label", k + 1, "left click raises it, right click lowers it");
    }
    return tips;
}

RollButtons RollButtonsOf(const DiceState& state) {
    if (ThrowsEntered(state)) {
        return {
            .enabled = false, .command1Tip = kEnteredThrowsTip, .command2Tip = kEnteredThrowsTip};
    }
    if (!Stopped(state)) return {.enabled = true, .command1Tip = {}, .command2Tip = kModeButtonTip};
    const std::string why = StoppedTip(state);
    return {.enabled = false, .command1Tip = why, .command2Tip = why};
}

}  // namespace rollwick
