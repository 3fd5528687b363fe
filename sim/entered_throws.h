// SPDX-License-Identifier: MIT
// Rollwick: throws entered rather than drawn, real dice's throws typed in or read from a file.
// They become a run of their own: the same counts, tallies, bars and record that the engine
// fills, filled from a list in the order thrown, so that every statistic, window and table works
// on them unchanged. While they are shown the engine rests; Reset, New Run and another number of
// dice end them, as they end any run.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/dice_state.h"

namespace rollwick {

/// The most throws a run of entered throws holds: the longest run Stop After offers. They are
/// read whole into memory before they are counted, and no class types more.
inline constexpr std::int64_t kMostEnteredThrows = 1'000'000;

/// Throws of `dice` dice in the order thrown, each either the face of every die or its sum.
struct EnteredThrows {
    ThrowsFrom as = ThrowsFrom::EnteredFaces;  ///< EnteredFaces or EnteredSums
    int dice = 1;                              ///< the number of dice of each throw
    /// EnteredFaces: `dice` faces (1 to 6, the face of weight button face - 1) for each throw,
    /// throw after throw. EnteredSums: one sum for each throw.
    std::vector<std::int16_t> values;

    /// How many throws there are.
    std::int64_t throwCount() const;

    friend bool operator==(const EnteredThrows&, const EnteredThrows&) = default;
};

/// True while the throws shown were entered: the engine then throws nothing.
bool ThrowsEntered(const DiceState& state);

/// Makes `throws` the run, in place of the run in force: resets the histogram and starts the
/// next run as Reset does, and rests the engine, a Roll Once under way included; then counts each
/// throw in order as the engine counts a throw, its sum's bar growing and the chart rescaling, the
/// record kept at its checkpoints, and the faces tallied when they were entered (a list of sums
/// tallies none); the big dice show the last throw's faces. `state.throwsFrom` then says how they
/// were entered. Needs throws of `state.diceCount` dice whose faces run 1 to 6 and whose sums the
/// dice's labels can make (ReadThrows() in readouts/throws_text.h checks both), and at most
/// kMostEnteredThrows of them. The dice and their weights are left as they are.
void EnterThrows(DiceState& state, const EnteredThrows& throws);

}  // namespace rollwick
