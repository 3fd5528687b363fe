// SPDX-License-Identifier: MIT
// A state with loaded dice, as the tests of the power curve and of Stop After's throws needed
// set one up: the dice chosen in the dice box, their weights, and what they are tested against.
#pragma once

#include <string_view>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "support/dice_of.h"

namespace rollwick::testing {

/// A state at start-up with `dice` chosen in the dice box ("Two Dice"), each face weighing as
/// `weights` says, tested against `against`, fair dice unless given.
inline DiceState LoadedDiceState(std::string_view dice, const Faces& weights,
                                 TestAgainst against = TestAgainst::FairDice) {
    DiceState state = StartUp(5);
    CmbDiceChange(state, dice);
    state.faceWeights = weights;
    UpdateProbabilities(state);
    ChooseTestAgainst(state, against);
    return state;
}

}  // namespace rollwick::testing
