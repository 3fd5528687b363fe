// SPDX-License-Identifier: MIT
// Rollwick: the texts of Stop After beyond its fixed numbers: the entry of the throws needed,
// which repeats the number the chart's description proposes, and the dialog of any other number,
// with the reading of what is typed into it and why a text is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "sim/dice_state.h"

namespace rollwick {

/// The entry that opens the dialog of any other number, and the dialog's title and question.
inline constexpr char kStopAfterOtherText[] = "Other\u2026";
inline constexpr char kStopAfterDialogTitle[] = "Stop After";

/// The dialog's question: "Stop after how many throws, from 1 to 1,000,000,000?".
std::string StopAfterQuestion();

/// The number of throws that Stop After offers as the throws needed for `state`, `needed` being
/// ThrowsNeededOf() the dice in force against fair ones: the number the chart's description
/// gives (AboutThrows()), while the dice in force can be told from those they are told from
/// (CanBeToldApart()) and their weights show; nothing otherwise, or when no number up to
/// kMostThrowsNeeded tells them apart.
std::optional<std::int64_t> StopAfterNeededOf(const DiceState& state,
                                              const std::optional<std::int64_t>& needed);

/// The entry of the throws needed: "The Throws Needed (160)", the number grouped.
std::string ThrowsNeededEntryText(std::int64_t throws);

/// What is typed into the dialog, read as a number of throws: digits alone, or grouped by commas
/// in threes as the program writes them ("1,000"), with spaces around; from 1 to kMostStopAfter.
/// Otherwise the sentence that says why it is refused: nothing typed, not a whole number, 0, or
/// above the most.
std::variant<std::int64_t, std::string> StopAfterTypedOf(std::string_view typed);

}  // namespace rollwick
