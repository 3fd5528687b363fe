// SPDX-License-Identifier: MIT
#include "sim/dice_count.h"

#include <algorithm>
#include <cstdint>

namespace rollwick {
namespace {

// Which big dice each choice shows, Image1(0) to Image1(3). From five dice on, Image1(2) makes
// room for the three dots, which stand for the dice not drawn.
constexpr std::array<std::array<bool, kBigDieCount>, 4> kFewDiceShown{{
    {true, false, false, false},
    {true, true, false, false},
    {true, true, true, false},
    {true, true, true, true},
}};
constexpr std::array<bool, kBigDieCount> kManyDiceShown{true, true, false, true};

}  // namespace

void SelectDiceCount(DiceState& state) {
    Controls& controls = state.controls;
    const auto match = std::find(choiceNames.begin(), choiceNames.end(), controls.cmbDice);
    if (match != choiceNames.end()) {
        state.choiceIndex = static_cast<std::int16_t>(match - choiceNames.begin() + 1);
    } else {
        controls.cmbDice = choiceNames[state.choiceIndex - 1];
    }
    const int choice = state.choiceIndex;
    state.diceCount = kDiceOfChoice[choice - 1];
    const bool many = choice > static_cast<int>(kFewDiceShown.size());
    controls.image1Visible = many ? kManyDiceShown : kFewDiceShown[choice - 1];
    controls.shape2Visible.fill(many);
}

}  // namespace rollwick
