// SPDX-License-Identifier: MIT
// Rollwick: what the main window shows beyond the state's own Controls, worked out from the
// state in parts that change at their own times, so that the window forms each part only when
// what it depends on changed, and decides nothing itself.
#pragma once

#include <array>
#include <string>

#include "sim/dice_state.h"

namespace rollwick {

/// The tooltips of the weight buttons and the small dice. The enabled flags and the tooltips
/// live in readouts/ rather than in Controls because they are words and choices of the readouts
/// (StoppedTip() among them), and sim/, which holds Controls, may not include readouts/.
struct FaceTips {
    std::array<std::string, kFaceCount> btnProbs{};
    std::array<std::string, kFaceCount> imgSmall{};

    friend bool operator==(const FaceTips&, const FaceTips&) = default;
};

/// The faces' tips while the weights are `weightsHidden` or not: hidden, the weight buttons'
/// tips say that their clicks do nothing. Nothing else of the state changes them.
FaceTips FaceTipsOf(bool weightsHidden);

/// Roll Once and the mode button.
struct RollButtons {
    bool enabled = true;  ///< both take presses
    std::string command1Tip;
    std::string command2Tip;

    friend bool operator==(const RollButtons&, const RollButtons&) = default;
};

/// The tooltip of Roll Once and the mode button while the throws shown were entered.
inline constexpr const char* kEnteredThrowsTip =
    "The throws shown were entered, so the dice throw no more of them. To throw the dice: Reset, "
    "choose another number of dice, or New Run in the chart's menu.";

/// The roll buttons of `state`: while ThrowsEntered(), they take no presses and say why
/// (kEnteredThrowsTip); else while Stopped(), they take none and say why (StoppedTip());
/// otherwise Roll Once has no tip and the mode button says what it does.
RollButtons RollButtonsOf(const DiceState& state);

/// The dice box's tooltip, which never changes. The box's rules leave no way to type a name
/// (see SelectDiceCount), so it says what does choose one.
inline constexpr const char* kDiceBoxTip =
    "How many dice to throw: choose from the list, or step through it with the Up and Down keys; "
    "a name pasted whole is chosen too. A key typed in the box puts the choice in force back. "
    "Clears the chart at each of these, even when the choice stays the same.";

}  // namespace rollwick
