// SPDX-License-Identifier: MIT
// Rollwick: how many throws Pearson's test of the sums needs to tell the dice thrown from the
// dice tested against: the power of the test, from the noncentral chi-square distribution.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "stats/sums.h"
#include "stats/test_level.h"

namespace rollwick {

/// The most throws ThrowsNeededOf() looks through.
inline constexpr std::int64_t kMostThrowsNeeded = 1'000'000'000;

/// The power of Pearson's test at kTestLevel, for `throws` throws whose sums fall as `thrown`,
/// of the hypothesis that they fall as `tested` (P(s) for s = 1 to 60 each, index 0 unused):
/// the chance that the test rejects `tested`. The cells are pooled for N = `throws` as FitOf
/// pools them (PoolingOf(tested, N)); with p1 and p0 the chances of a cell under `thrown` and
/// `tested`, the chi-square follows the noncentral chi-square distribution with the cells less
/// one degrees of freedom and noncentrality N * sum((p1 - p0)^2 / p0). 0 when fewer than two
/// cells can be formed. `thrown` must put no chance on a sum where `tested` puts none.
double PowerOf(const SumTable<double>& thrown, const SumTable<double>& tested, std::int64_t throws);

/// The least N from 1 to kMostThrowsNeeded at which PowerOf(thrown, tested, N) reaches
/// kPowerWanted; nothing when none does. Where a new cell opens, the power can fall back a
/// little below the wanted share for a stretch of larger N; the least N is what is asked for,
/// and at it the power has reached the share.
std::optional<std::int64_t> ThrowsNeededOf(const SumTable<double>& thrown,
                                           const SumTable<double>& tested);

}  // namespace rollwick
