// SPDX-License-Identifier: MIT
// Rollwick: "the dice changed", the one event that everything formed from the dice follows. A
// rule that changes the dice in force or the dice tested against raises it once, and whatever
// was formed from those dice (the record's segments, the exact distribution, the throws needed,
// the faces' view) remembers the counts it was formed for instead of comparing the dice again.
#pragma once

#include <cstdint>

namespace rollwick {

struct DiceState;

/// How often the dice have changed since start-up; each count only grows.
struct DiceChanges {
    std::uint64_t inForce = 0;        ///< changes of the dice in force (DiceInForceOf)
    std::uint64_t testedAgainst = 0;  ///< changes of the dice tested against (DiceTestedAgainstOf)

    friend bool operator==(const DiceChanges&, const DiceChanges&) = default;
};

/// What a rule changed of the dice.
enum class DiceChange : std::int8_t {
    Weights,  ///< the weights (and so perhaps the probabilities) of the dice in force
    Faces,    ///< the labels or the number of dice: the dice in force and those tested against
    TestedAgainst,  ///< which dice are tested against, the dice in force left as they were
};

/// The event: the dice changed as `change` says, and the rule that changed them has finished
/// with the state. Counts a change of the dice in force for Weights and Faces, and a change of
/// the dice tested against for Faces and TestedAgainst, and for Weights while the dice in force
/// are the ones tested against; then lets the running record take in the dice tested against
/// (KeepRecord). A rule calls it once, only when it has changed something of the dice.
void DiceChanged(DiceState& state, DiceChange change);

}  // namespace rollwick
