// SPDX-License-Identifier: MIT
// Rollwick: each face's weight estimated from the faces shown, as a class asks "then what is
// this die?": the share of each face with an interval that holds for all six faces at once
// (Goodman's), and the posterior of the six chances under a flat prior.
#pragma once

#include <array>
#include <cstdint>

#include "stats/dice_limits.h"
#include "stats/share_interval.h"

namespace rollwick {

/// The confidence of the faces' intervals: the simultaneous intervals hold it for all six faces
/// together, and each posterior interval holds it for its own face.
inline constexpr double kFaceEstimateConfidence = 0.95;

/// What the faces shown say of one face's chance.
struct FaceEstimate {
    /// Goodman's interval: with kFaceEstimateConfidence, all six chances lie within their
    /// intervals at once.
    ShareInterval simultaneous;
    /// The mean of the face's chance under the posterior of a flat Dirichlet prior (one
    /// pseudo-count per face): (count + 1) / (faces shown + 6).
    double posteriorMean = 0.0;
    /// The equal-tailed interval of that posterior's marginal, Beta(count + 1, shown - count +
    /// 5), leaving (1 - kFaceEstimateConfidence) / 2 of it beyond each bound.
    ShareInterval posterior;

    friend bool operator==(const FaceEstimate&, const FaceEstimate&) = default;
};

/// The estimates of each face's chance from `tallies` (the faces shown, none negative). Goodman's
/// interval of face k is the set of chances p with n (n_k / n - p)^2 <= A p (1 - p), A the
/// chi-square quantile with 1 degree of freedom at 1 - (1 - kFaceEstimateConfidence) / 6 (a
/// Bonferroni share of the level to each face). With nothing shown (n = 0) nothing is known:
/// every simultaneous interval is the whole range 0 to 1, and the posterior is the flat prior
/// itself, of mean 1/6 and interval that of Beta(1, 5).
std::array<FaceEstimate, kFaceCount> FaceEstimatesOf(
    const std::array<std::int64_t, kFaceCount>& tallies);

}  // namespace rollwick
