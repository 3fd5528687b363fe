// SPDX-License-Identifier: MIT
// Rollwick: the words of the dialog in which the user gives dice of their own to test against.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stats/dice_limits.h"

namespace rollwick {

/// What the dialog says above its weights: what they weigh and which dice they stand for, those
/// in force by their number and labels, as in "The weight of each face, from 0 to 32,767, of the
/// dice you give: thrown as the dice in force, two dice labelled 1, 2, 3, 4, 5 and 6."
std::string OwnDiceHeading(const std::array<std::int16_t, kFaceCount>& labels, int diceCount);

/// The name of face `face` (1 to 6) beside its weight, with the value it counts as: "Face 3 (1)".
std::string OwnWeightName(int face, int label);

/// Why the dialog refuses weights that are all 0, said in the dialog itself.
inline constexpr const char* kAllWeightsZero =
    "Give at least one face a weight above 0: dice whose faces all weigh 0 throw nothing.";

}  // namespace rollwick
