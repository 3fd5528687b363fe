// SPDX-License-Identifier: MIT
#include "sim/dice_changes.h"

#include "sim/dice_state.h"
#include "sim/running_record.h"
#include "sim/tested_dice.h"

namespace rollwick {

void DiceChanged(DiceState& state, DiceChange change) {
    DiceChanges& changes = state.diceChanges;
    if (change != DiceChange::TestedAgainst) ++changes.inForce;
    // Fair dice in place of the dice in force keep only their labels and their number.
    if (change != DiceChange::Weights || !TestedAgainstFairDice(state)) ++changes.testedAgainst;
    KeepRecord(state);
}

}  // namespace rollwick
