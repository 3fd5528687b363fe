// SPDX-License-Identifier: MIT
#include "sim/run_sources.h"

#include <algorithm>

#include "sim/roll_engine.h"
#include "sim/stop_after.h"
#include "stats/statistics.h"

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

void ThrowFlatOut(DiceState& state, RunSources& sources, std::int64_t throws) {
    // The throws end at a Stop After number of their own, nearer than the user's if any, which
    // stops the burst at exactly that throw as the user's would.
    const std::int64_t stopAfter = state.stopAfter;
    const std::int64_t last = ThrowCount(state.sumCounts) + throws;
    state.stopAfter = stopAfter > 0 ? std::min(stopAfter, last) : last;
    if (!Stopped(state)) {
        SetRollMode(state, RollMode::FlatOut);
        while (!Stopped(state)) Timer1Tick(state, sources);
    }
    state.stopAfter = stopAfter;
}

}  // namespace rollwick
