// SPDX-License-Identifier: MIT
#include "sim/startup.h"

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"

namespace rollwick {

DiceState StartUp() {
    DiceState state;
    state.faceLabels = {1, 2, 3, 4, 5, 6};
    state.diceCount = 1;
    state.choiceIndex = 1;
    CmbDiceChange(state, choiceNames[0]);
    state.faceWeights.fill(1);
    UpdateProbabilities(state);
    ResetHistogram(state);
    return state;
}

}  // namespace rollwick
