// SPDX-License-Identifier: MIT
// Rollwick: the choices of Test Against, which the state holds and every text names.
#pragma once

#include <cstdint>

namespace rollwick {

/// Test Against, as chosen in the chart's menu: the dice the throws are tested against. Fair
/// dice and the dice of the user's own take the labels and the number of the dice in force.
enum class TestAgainst : std::int8_t {
    DiceInForce,  ///< the dice the next throws use
    FairDice,     ///< every face equally likely
    OwnDice,      ///< Dice of My Own: the weights the user gave (DiceState::ownWeights)
};

}  // namespace rollwick
