// SPDX-License-Identifier: MIT
// Rollwick: loading the die. Each face has an integer weight; its probability is its weight
// over the total, shown as a fraction on the face's weight button.
#pragma once

#include <cstdint>

#include "sim/dice_state.h"

namespace rollwick {

/// Largest weight, and largest total of the weights, that a press may reach.
inline constexpr int kMaxWeight = 32'767;

/// A mouse press on `btnProbs(index)`, index 0 to 5: button 1 adds one to the face's weight,
/// button 2 takes one away while it is above 0, any other button changes nothing. A press that
/// would take a weight or the total above kMaxWeight changes nothing. The captions are
/// rewritten after every press.
void BtnProbsMouseDown(DiceState& state, int index, int button);

/// Turns the weights into `faceProbs` and the six weight captions. All weights 0 become all 1.
/// The running record takes in the new die (KeepRecord).
void UpdateProbabilities(DiceState& state);

/// The tick of `DivideTimer`: divides out of the weights each factor d = 2 to 20, in turn, that
/// all six share, then runs UpdateProbabilities.
void DivideTimerTick(DiceState& state);

}  // namespace rollwick
