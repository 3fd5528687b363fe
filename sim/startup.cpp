// SPDX-License-Identifier: MIT
#include "sim/startup.h"

#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/runs.h"

namespace rollwick {

// The program variables start at DiceState's defaults; what follows only derives from them what
// the controls show, and clears the chart once.
DiceState StartUp(std::uint64_t seed) {
    DiceState state;
    SelectDiceCount(state);
    UpdateProbabilities(state);
    ResetHistogram(state);
    StartWithSeed(state, seed);
    return state;
}

}  // namespace rollwick
