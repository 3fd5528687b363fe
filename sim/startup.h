// SPDX-License-Identifier: MIT
// Rollwick: the state the program starts in.
#pragma once

#include <cstdint>

#include "sim/dice_state.h"

namespace rollwick {

/// The state the window first shows: the standard labels, the choice of one die, every weight 1
/// with its probability and caption, an empty histogram laid out for one die, and the first run
/// started with `seed` (from the command line or the clock); the dice have changed once
/// (DiceChanged()), so that all formed from them is formed at the first look. Loading the pictures
/// is the window's part of start-up. Tests and benchmarks start from here too, rather than from a
/// `DiceState{}` patched by hand.
DiceState StartUp(std::uint64_t seed);

}  // namespace rollwick
