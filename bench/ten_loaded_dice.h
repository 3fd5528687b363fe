// SPDX-License-Identifier: MIT
// The dice the benchmarks of the exact side are measured on.
#pragma once

#include <array>
#include <cstdint>

#include "sim/dice_count.h"
#include "sim/dice_state.h"
#include "sim/face_weights.h"
#include "sim/startup.h"

namespace rollwick {

/// Ten loaded, relabelled dice, with the weights `scale` times those below: 1 keeps W^10 within
/// 128 bits, 1000 (W = 32,000) takes the last two dice into 192.
inline DiceState TenLoadedDice(int scale) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    const std::array<int, kFaceCount> weights{5, 1, 3, 7, 2, 14};
    for (int k = 0; k < kFaceCount; ++k) {
        state.faceWeights[k] = static_cast<std::int16_t>(weights[k] * scale);
    }
    UpdateProbabilities(state);
    state.faceLabels = {2, 2, 6, 1, 5, 4};
    return state;
}

}  // namespace rollwick
