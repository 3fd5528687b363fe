// SPDX-License-Identifier: MIT
#include "sim/face_labels.h"

#include <array>
#include <cstdint>

#include "sim/running_record.h"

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
    }
    KeepRecord(state);
}

void BtnEx1Click(DiceState& state) {
    // The caption names what the press sets; the first caption names neither preset and so
    // leads to the standard die.
    std::string& caption = state.controls.btnEx1;
    if (caption == "Ex1") {
        caption = "Std";
        state.faceLabels = kExample1Labels;
    } else {
        caption = "Ex1";
        state.faceLabels = kStandardLabels;
    }
    KeepRecord(state);
}

}  // namespace rollwick
