// SPDX-License-Identifier: MIT
#include "sim/run_sources.h"

#include "sim/roll_engine.h"

namespace rollwick {

void SeededSources::follow(const DiceState& state) {
    if (started_ && run_ == state.runNumber) return;
    throws_ = Pcg64Source(state.seed);
    frames_ = Pcg64Source(throws_.nextBits());
    run_ = state.runNumber;
    started_ = true;
}

void Timer1Tick(DiceState& state, RunSources& sources) {
    sources.follow(state);
    Timer1Tick(state, sources.throws(), sources.frames());
}

}  // namespace rollwick
