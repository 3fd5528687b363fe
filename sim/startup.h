// SPDX-License-Identifier: MIT
// Rollwick: the state the program starts in.
#pragma once

#include "sim/dice_state.h"

namespace rollwick {

/// The state the window first shows: the standard labels, the choice of one die, every weight 1
/// with its probability and caption, and an empty histogram laid out for one die. Seeding the
/// random source and loading the pictures are the window's part of start-up. Tests and
/// benchmarks start from here too, rather than from a `DiceState{}` patched by hand.
DiceState StartUp();

}  // namespace rollwick
