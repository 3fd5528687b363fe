// SPDX-License-Identifier: MIT
// Rollwick: a state read from a file, put in force in place of the window's. It is a run of its
// own, and its dice are new to everything formed from the dice before it.
#pragma once

#include <cstdint>
#include <optional>

#include "sim/dice_state.h"
#include "sim/run_sources.h"

namespace rollwick {

/// Puts `opened` in force in place of `state`, whole. With `saved`, it is a run carried on: its
/// seed, counts and record stay as they are, and `sources` are restored to `saved`, so that it
/// throws on as it would have had it never been saved. Without, it is a die, which starts a run
/// of its own with `freshSeed`, drawn by `sources` from its first throw. Either way its run
/// number follows that of `state`, so that all formed for the run in force is formed again, and
/// its dice have changed once past the counts of `state` (DiceChanged()), so that all formed
/// from the dice before is formed again for its own.
void PutOpenedInForce(DiceState& state, DiceState opened, RunSources& sources,
                      const std::optional<SourcesState>& saved, std::uint64_t freshSeed);

}  // namespace rollwick
