// SPDX-License-Identifier: MIT
// Rollwick: loading the die. Each face has an integer weight; its probability is its weight
// over the total, shown as a fraction on the face's weight button.
#pragma once

#include <optional>

#include "sim/dice_state.h"
#include "sim/mouse_button.h"

namespace rollwick {

/// A mouse press on `btnProbs(index)`, index 0 to 5: the left button adds one to the face's
/// weight, the right button takes one away while it is above 0, any other button changes nothing. A
/// press that would take a weight or the total above kMaxWeight changes nothing. The captions are
/// rewritten after every press, and a press that changes a weight raises DiceChanged(). While the
/// weights are hidden a press changes nothing at all.
void BtnProbsMouseDown(DiceState& state, int index, MouseButton button);

/// Turns the weights into `faceProbs` and the six weight captions, which read "p(k) = ?" while
/// the weights are hidden. All weights 0 become all 1. Raises DiceChanged() for the weights, so
/// that the running record and all formed from the dice take in the new die.
void UpdateProbabilities(DiceState& state);

/// Hide the Weights in the chart's menu: hides (`hidden`) or shows the weights, rewriting the
/// captions. The die stays as it is loaded, and throws so. Raises DiceChanged() when that changes
/// the dice tested against: when `hidden` is new and Test Against is not on fair dice already.
/// While the weights are locked (sim/weights_lock.h) it changes nothing.
void HideTheWeights(DiceState& state, bool hidden);

/// The weight of face `index` (0 to 5) as the window may tell it, to assistive technology among
/// others: nothing while the weights are hidden.
std::optional<int> ShownWeight(const DiceState& state, int index);

/// The tick of `DivideTimer`: divides out of the weights each factor d = 2 to 20, in turn, that
/// all six share, then runs UpdateProbabilities when it divided any; a tick that divides
/// nothing only writes the captions, and raises no DiceChanged().
void DivideTimerTick(DiceState& state);

}  // namespace rollwick
