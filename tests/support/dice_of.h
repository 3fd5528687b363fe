// SPDX-License-Identifier: MIT
// The faces of the dice that the tests make with DiceOf() (stats/exact_distribution.h).
#pragma once

#include <array>
#include <cstdint>

#include "stats/exact_distribution.h"

namespace rollwick::testing {

using Faces = std::array<std::int16_t, kFaceCount>;

inline constexpr Faces kStandardLabels{1, 2, 3, 4, 5, 6};

}  // namespace rollwick::testing
