// SPDX-License-Identifier: MIT
#include "sim/stop_after.h"

#include <limits>

#include "sim/roll_engine.h"
#include "stats/statistics.h"

namespace rollwick {

bool Stopped(const DiceState& state) {
    return state.stopAfter > 0 && ThrowCount(state.sumCounts) >= state.stopAfter;
}

std::int64_t ThrowsBeforeTheStop(const DiceState& state) {
    if (state.stopAfter == 0) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t left = state.stopAfter - ThrowCount(state.sumCounts);
    return left > 0 ? left : 0;
}

void ChooseStopAfter(DiceState& state, std::int64_t throws) {
    state.stopAfter = throws;
    if (Stopped(state)) RestAtTheStop(state);
}

// The pause that follows a throw only spaces it from the next, and there is no next: the engine
// rests at once, so that a later unlock starts from rest like a press after a reset.
void RestAtTheStop(DiceState& state) {
    SetRollMode(state, RollMode::SingleThrows);
    state.rollState = kAtRest;
}

}  // namespace rollwick
