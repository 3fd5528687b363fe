// SPDX-License-Identifier: MIT
#include "sim/runs.h"

#include <charconv>
#include <pcg_random.hpp>

#include "sim/histogram.h"
#include "sim/roll_engine.h"

namespace rollwick {
namespace {

/// The pcg64 stream that the seeds of the runs after a run are drawn from: any stream but the
/// default one, which the throws of a run use.
constexpr std::uint64_t kNextSeedStream = 0x5eed;

/// Clears the histogram and rests the engine, as Reset does, for a run of `seed`.
void ResetForRun(DiceState& state, std::uint64_t seed) {
    ResetHistogram(state);
    SetRollMode(state, RollMode::SingleThrows);
    state.rollState = kAtRest;
    StartWithSeed(state, seed);
}

}  // namespace

std::uint64_t NextSeed(std::uint64_t seed) {
    pcg64 next(seed, kNextSeedStream);
    return next();
}

std::optional<std::uint64_t> SeedFromText(std::string_view text) {
    // from_chars takes no sign, space or exponent for an unsigned type, and reports a value out
    // of range; only a text it reads to its end is a seed.
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

void StartWithSeed(DiceState& state, std::uint64_t seed) {
    state.seed = seed;
    ++state.runNumber;
    state.runMode = std::nullopt;
}

void StartNextRun(DiceState& state) {
    const bool thrown = state.runMode.has_value();
    StartWithSeed(state, thrown ? NextSeed(state.seed) : state.seed);
}

void RunAgain(DiceState& state) {
    const std::optional<RollMode> mode = state.runMode;
    ResetForRun(state, state.seed);
    if (mode == RollMode::SingleThrows) {
        Command1Click(state);
    } else if (mode) {
        SetRollMode(state, *mode);
    }
}

void NewRun(DiceState& state, std::uint64_t seed) {
    ResetForRun(state, seed);
}

}  // namespace rollwick
