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

bool SourcesStateParses(const SourcesState& saved) {
    Pcg64Source probe{0};
    return probe.setText(saved.throws) && probe.setText(saved.frames);
}

SourcesState SeededSources::saved() const {
    return {.throws = throws_.text(), .frames = frames_.text(), .run = run_, .started = started_};
}

void SeededSources::restore(const SourcesState& saved) {
    throws_.setText(saved.throws);
    frames_.setText(saved.frames);
    run_ = saved.run;
    started_ = saved.started;
}

void Timer1Tick(DiceState& state, RunSources& sources) {
    sources.follow(state);
    Timer1Tick(state, sources.throws(), sources.frames());
}

}  // namespace rollwick
