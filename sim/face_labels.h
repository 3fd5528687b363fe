// SPDX-License-Identifier: MIT
// Rollwick: the value each face counts as, changed one face at a time or by the Example 1 preset.
#pragma once

#include "sim/dice_state.h"
#include "sim/mouse_button.h"

namespace rollwick {

/// A mouse press on `imgSmall(index)`, index 0 to 5: the left button raises the face's label
/// while it is below 6, the right button lowers it while it is above 1; any other button changes
/// nothing. A press that changes the label raises DiceChanged().
void ImgSmallMouseDown(DiceState& state, int index, MouseButton button);

/// `btnEx1`: a caption of exactly "Ex1" sets the Example 1 labels and shows "Std"; any other
/// caption sets the standard labels and shows "Ex1". Raises DiceChanged() when the labels set
/// differ from those in force.
void BtnEx1Click(DiceState& state);

}  // namespace rollwick
