// SPDX-License-Identifier: MIT
// Rollwick: how many dice are thrown together, chosen by name.
#pragma once

#include <array>
#include <string_view>

#include "sim/dice_state.h"

namespace rollwick {

/// The dice choices in list order; choice i (1 to 8) is choiceNames[i - 1].
inline constexpr std::array<std::string_view, 8> choiceNames{
    "One Die",   "Two Dice", "Three Dice", "Four Dice",
    "Five Dice", "Six Dice", "Eight Dice", "Ten Dice"};
/// The number of dice of each choice, in the same order.
inline constexpr auto kDiceOfChoice = std::to_array<std::int16_t>({1, 2, 3, 4, 5, 6, 8, 10});
static_assert(kDiceOfChoice.size() == choiceNames.size(), "one number of dice for each name");
static_assert(kDiceOfChoice.back() == kMaxDice, "the last choice throws the most dice");

/// Accepts `controls.cmbDice` only when it equals a choice name exactly (with case); any other
/// text is set back to the name of the choice in force. Sets `choiceIndex` and `diceCount` and
/// shows the matching big dice and dots. The roll mode is untouched. The caller resets the
/// histogram afterwards.
void SelectDiceCount(DiceState& state);

}  // namespace rollwick
