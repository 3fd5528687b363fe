// SPDX-License-Identifier: MIT
// Rollwick: runs, from one reset to the next, each with its own 64-bit seed, so that a run can be
// repeated. A run's seed is the one in force at its first throw, so that the seed shown types back
// to the same run. A Reset or a change of the number of dice after throws starts the next run with
// a seed that follows from the last one, so that a session started with one seed repeats as a
// whole; Run Again starts the same seed once more, New Run a fresh one from the clock.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "sim/dice_state.h"

namespace rollwick {

/// The seed of the run after one of `seed`: the same for the same seed, and unrelated to the
/// numbers drawn with `seed` itself.
std::uint64_t NextSeed(std::uint64_t seed);

/// The largest seed, 2^64 - 1: every 64-bit number is a seed.
inline constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

/// `text` as a seed: decimal digits alone, from 0 to kLargestSeed; nothing for any other text
/// (a sign, a space, an exponent, an empty text, or a value past kLargestSeed).
std::optional<std::uint64_t> SeedFromText(std::string_view text);

/// Starts a run with `seed` in place of the run in force, as at start-up, where the seed comes
/// from the command line or the clock. The histogram is left as it is.
void StartWithSeed(DiceState& state, std::uint64_t seed);

/// The run that a Reset or a change of the number of dice starts: NextSeed() of the last seed
/// once the run in force has thrown, and the same seed while it has not, so that setting up
/// before the first throw leaves the seed shown the seed of the throws. The caller clears the
/// histogram.
void StartNextRun(DiceState& state);

/// Run Again: Reset, the seed of the run in force once more, then throwing in the roll mode
/// its first throw was made in (a press of Roll Once for single throws). A run not yet thrown
/// is only reset. A run that went in one mode from its start to its Stop After number therefore
/// throws the same again.
void RunAgain(DiceState& state);

/// New Run: Reset with `seed`, fresh from the clock (ClockSeed()).
void NewRun(DiceState& state, std::uint64_t seed);

}  // namespace rollwick
