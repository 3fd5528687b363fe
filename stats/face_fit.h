// SPDX-License-Identifier: MIT
// Rollwick: the test of the faces the dice showed, each face's count against its expected
// count, as a classroom asks "is this die fair?". A throw of n dice shows n faces, each falling
// as the die's chances, so the faces are n times the throws' worth of evidence; the throws this
// test needs are ThrowsNeededOf(thrown, tested, n) (stats/throws_needed.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "stats/dice_limits.h"
#include "stats/goodness_of_fit.h"

namespace rollwick {

/// The faces' counts against the chances they are tested against.
struct FaceFit {
    /// The count each face should have: its chance times the faces shown.
    std::array<double, kFaceCount> expected{};
    /// (O - E)^2 / E of each face on its own, before any pooling; none where E is 0 (a face
    /// that cannot show, or nothing thrown yet).
    std::array<std::optional<double>, kFaceCount> contribution{};
    /// Pearson's chi-square over the faces, pooled as FitOf pools the sums (neighbours joined
    /// only while a cell expects fewer than kLeastExpectedPerCell); none when fewer than two
    /// cells can be formed.
    std::optional<GoodnessOfFit> fit;
};

/// The test of `tallies` (the faces shown: faceTallies) against faces that fall as `probs`
/// (each face's chance, adding up to 1).
FaceFit FaceFitOf(const std::array<std::int64_t, kFaceCount>& tallies,
                  const std::array<double, kFaceCount>& probs);

}  // namespace rollwick
