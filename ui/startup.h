// SPDX-License-Identifier: MIT
// Rollwick: the state the program starts in.
#pragma once

#include "sim/dice_state.h"

namespace rollwick {

/// Brings a fresh state to the one the window first shows: the standard labels, the choice of
/// one die, every weight 1 with its probability and caption, and an empty histogram. Seeding
/// the random source and loading the pictures are the window's part of start-up.
void StartUp(DiceState& state);

}  // namespace rollwick
