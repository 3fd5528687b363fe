// SPDX-License-Identifier: MIT
// The faces of the dice that the tests make with DiceOf() (stats/exact_distribution.h).
#pragma once

#include <array>
#include <cstdint>

#include "stats/exact_distribution.h"

namespace rollwick::testing {

/// Six faces' weights or labels; the standard labels are the program's own, kStandardLabels.
using Faces = std::array<std::int16_t, kFaceCount>;

}  // namespace rollwick::testing
