// SPDX-License-Identifier: MIT
// Rollwick: the bounds of the dice that everything else is sized by: the faces of a die, the
// values a face can count as, how many dice are thrown together and how heavily a face can be
// loaded. Kept at the foot of the program, so that the statistics and the rules read one set.
#pragma once

#include <array>
#include <cstdint>

namespace rollwick {

/// The faces of a die, each with a weight button and a small die of its own.
inline constexpr int kFaceCount = 6;

/// The lowest and the highest value a face can count as.
inline constexpr int kLowestLabel = 1;
inline constexpr int kHighestLabel = 6;

static_assert(kHighestLabel - kLowestLabel + 1 == kFaceCount,
              "the standard die carries each label once, one to a face");

/// The standard labels: face k + 1 counts as the value k + kLowestLabel.
inline constexpr std::array<std::int16_t, kFaceCount> kStandardLabels = [] {
    std::array<std::int16_t, kFaceCount> labels{};
    for (int k = 0; k < kFaceCount; ++k) labels[k] = static_cast<std::int16_t>(kLowestLabel + k);
    return labels;
}();

/// The most dice thrown together.
inline constexpr int kMaxDice = 10;

/// Largest weight, and largest total of the weights, that a press may reach.
inline constexpr int kMaxWeight = 32'767;

}  // namespace rollwick
