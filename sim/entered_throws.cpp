// SPDX-License-Identifier: MIT
#include "sim/entered_throws.h"

#include <cstddef>

#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/running_record.h"
#include "sim/statistic_captions.h"

namespace rollwick {
namespace {

/// Counts the throw at `index` of `throws` into the state: its faces, when entered, into the
/// tallies and the big dice's faces, and its sum.
void CountEnteredThrow(DiceState& state, const EnteredThrows& throws, std::size_t index) {
    if (throws.as == ThrowsFrom::EnteredSums) {
        CountThrownSum(state, throws.values[index]);
        return;
    }
    const auto dice = static_cast<std::size_t>(throws.dice);
    int sum = 0;
    for (std::size_t j = 0; j < dice; ++j) {
        const int face = throws.values[index * dice + j] - 1;
        ++state.faceTallies[static_cast<std::size_t>(face)];
        state.lastFaces[j] = state.faceLabels[static_cast<std::size_t>(face)];
        sum += state.lastFaces[j];
    }
    CountThrownSum(state, sum);
}

}  // namespace

std::int64_t EnteredThrows::throwCount() const {
    const std::size_t each = as == ThrowsFrom::EnteredSums ? 1 : static_cast<std::size_t>(dice);
    return static_cast<std::int64_t>(values.size() / each);
}

bool ThrowsEntered(const DiceState& state) {
    return state.throwsFrom != ThrowsFrom::Engine;
}

void EnterThrows(DiceState& state, const EnteredThrows& throws) {
    Command3Click(state);
    // Reset leaves a Roll Once under way to throw at the end of its frames; entered throws
    // take no throw of the engine's.
    state.rollState = kAtRest;
    state.throwsFrom = throws.as;
    // As the engine does: the record is kept before the first throw and at each checkpoint, so
    // that its points stand where a run thrown with the same faces would have them.
    KeepRecord(state);
    const auto count = static_cast<std::size_t>(throws.throwCount());
    for (std::size_t i = 0; i < count; ++i) {
        CountEnteredThrow(state, throws, i);
        // The counts started from none, so i + 1 throws are counted.
        if (static_cast<std::int64_t>(i + 1) >= state.record.nextCheckpoint) KeepRecord(state);
    }
    KeepRecord(state);
    if (throws.as == ThrowsFrom::EnteredFaces && count > 0) ShowThrownFaces(state);
    UpdateStatistics(state);
}

}  // namespace rollwick
