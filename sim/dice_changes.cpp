// SPDX-License-Identifier: MIT
#include "sim/dice_changes.h"

#include "sim/dice_state.h"
#include "sim/running_record.h"
#include "sim/tested_dice.h"

namespace rollwick {

void DiceChanged(DiceState& state, DiceChange change) {
    DiceChanges& changes = state.diceChanges;
    if (change != DiceChange::TestedAgainst) ++changes.inForce;
    // Fair dice and the user's own keep only the labels and the number of the dice in force.
    if (change != DiceChange::Weights || TestedAgainstOf(state) == TestAgainst::DiceInForce) {
        ++changes.testedAgainst;
    }
    KeepRecord(state);
}

}  // namespace rollwick
