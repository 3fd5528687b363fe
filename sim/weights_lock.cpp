// SPDX-License-Identifier: MIT
#include "sim/weights_lock.h"

#include <utility>

namespace rollwick {

bool WeightsLocked(const DiceState& state) {
    return !state.lockHash.empty();
}

void LockWeights(DiceState& state, std::string hash) {
    state.lockHash = std::move(hash);
}

void UnlockWeights(DiceState& state) {
    state.lockHash.clear();
}

}  // namespace rollwick
