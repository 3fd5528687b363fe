// SPDX-License-Identifier: MIT
#include "sim/face_labels.h"

#include <array>
#include <cstdint>

#include "sim/dice_changes.h"

namespace rollwick {
namespace {

constexpr std::array<std::int16_t, kFaceCount> kExample1Labels{1, 1, 1, 4, 4, 5};

}  // namespace

void ImgSmallMouseDown(DiceState& state, int index, MouseButton button) {
    std::int16_t& label = state.faceLabels[index];
    if (button == MouseButton::Left && label < kHighestLabel) {
        ++label;
    } else if (button == MouseButton::Right && label > kLowestLabel) {
        --label;
    } else {
        return;
    }
    DiceChanged(state, DiceChange::Faces);
}

void BtnEx1Click(DiceState& state) {
    // The caption names what the press sets; the first caption names neither preset and so
    // leads to the standard die.
    std::string& caption = state.controls.btnEx1;
    const std::array<std::int16_t, kFaceCount> before = state.faceLabels;
    if (caption == "Ex1") {
        caption = "Std";
        state.faceLabels = kExample1Labels;
    } else {
        caption = "Ex1";
        state.faceLabels = kStandardLabels;
    }
    if (state.faceLabels != before) DiceChanged(state, DiceChange::Faces);
}

}  // namespace rollwick
