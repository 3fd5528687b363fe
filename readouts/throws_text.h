// SPDX-License-Identifier: MIT
// Rollwick: the reader of real dice's throws, from a file or from what is typed in. A CSV text
// of throws in the order thrown, one line a throw:
// - each line the faces (1 to 6, the face of weight button face - 1) of every die, separated by
//   commas, or each line the throw's sum alone, which the labels of the dice must be able to
//   make; every line as the first, and with one die a number is its face;
// - the first line may be a header: one whose every field begins with a letter; a header that is
//   the one word "sum" says that each line is a sum, even of one die;
// - blank lines are passed over, spaces around a number and a carriage return before the line's
//   end are allowed, and so is a byte-order mark at the start.
// Anything else is refused whole, in one sentence that names the line and what is wrong.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/entered_throws.h"
#include "stats/dice_limits.h"

namespace rollwick {

/// The most bytes a text of throws may hold: 32 MiB, room for kMostEnteredThrows throws of ten
/// dice written with a header and carriage returns (about 22 MB), and little enough to read
/// whole. A caller reading a file reads no more than one byte past it.
inline constexpr std::int64_t kMostThrowsTextBytes = 32 * 1024 * 1024;

/// The dice that the throws were thrown with: their number and the label of each face.
struct ThrownDice {
    int dice = 1;
    std::array<std::int16_t, kFaceCount> labels{};
};

/// The dice of `state` that throws are entered for: those in force.
ThrownDice ThrownDiceOf(const DiceState& state);

/// What the reader made of a text: the throws, or why there are none.
struct ThrowsReading {
    std::optional<EnteredThrows> throws;  ///< every throw, when the whole text holds
    std::string refusal;                  ///< otherwise one sentence: the line and what is wrong

    friend bool operator==(const ThrowsReading&, const ThrowsReading&) = default;
};

/// Reads `text` as throws of `dice`, as the header of this file describes. Refuses, naming the
/// first line at fault: a text past kMostThrowsTextBytes, a NUL byte (no text at all), a field
/// that is no whole number, a face outside 1 to 6, a line with another number of fields than a
/// throw has, a sum that the dice's labels cannot make, more than kMostEnteredThrows throws, and
/// a text with no throws.
ThrowsReading ReadThrows(std::string_view text, const ThrownDice& dice);

/// What the dialog that takes throws as they are typed asks for, for `dice`: "Type each throw
/// of two dice on a line of its own: its faces, such as 3,5, or its sum, such as 8."
std::string EnterThrowsPrompt(const ThrownDice& dice);

/// What stands for the face test of throws entered as their sums.
inline constexpr const char* kNoFacesOfSums =
    "No face test: the throws were entered as their sums, which do not tell the faces.";

/// What the reader found, in a few words for the dialog that takes throws as they are typed:
/// "12 throws of two dice, each as its faces." or "12 throws of two dice, each as its sum."
std::string ThrowsFoundText(const EnteredThrows& throws);

}  // namespace rollwick
