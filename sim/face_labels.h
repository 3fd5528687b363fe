// SPDX-License-Identifier: MIT
// Rollwick: the value each face counts as, changed one face at a time or by the Example 1 preset.
#pragma once

#include "sim/dice_state.h"

namespace rollwick {

/// A mouse press on `imgSmall(index)`, index 0 to 5: button 1 raises the face's label while it
/// is below 6, button 2 lowers it while it is above 1; anything else changes nothing. The
/// running record takes in the labels (KeepRecord).
void ImgSmallMouseDown(DiceState& state, int index, int button);

/// `btnEx1`: a caption of exactly "Ex1" sets the Example 1 labels and shows "Std"; any other
/// caption sets the standard labels and shows "Ex1". The running record takes in the labels.
void BtnEx1Click(DiceState& state);

}  // namespace rollwick
