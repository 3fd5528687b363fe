// SPDX-License-Identifier: MIT
// Rollwick: how many throws Pearson's test of the sums, or of the faces, needs to tell the dice
// thrown from the dice tested against: the power of the test, from the noncentral chi-square
// distribution. A throw shows one outcome of each kind it is tested by: one sum, or a face of
// each die.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "stats/sums.h"
#include "stats/test_level.h"

namespace rollwick {

/// The most throws ThrowsNeededOf() looks through.
inline constexpr std::int64_t kMostThrowsNeeded = 1'000'000'000;

/// The power of Pearson's test at kTestLevel, for `throws` throws that each show `shows` (at
/// least 1) outcomes falling as `thrown`, of the hypothesis that they fall as `tested` (the
/// chance of each outcome, as FitOf takes them; as many in both): the chance that the test
/// rejects `tested`. With M = shows * throws outcomes the cells are pooled as FitOf pools them
/// (PoolingOf(tested, M)); with p1 and p0 the chances of a cell under `thrown` and `tested`, the
/// chi-square follows the noncentral chi-square distribution with the cells less one degrees of
/// freedom and noncentrality M * sum((p1 - p0)^2 / p0). 0 when fewer than two cells can be
/// formed. `thrown` must put no chance on an outcome where `tested` puts none.
double PowerOf(std::span<const double> thrown, std::span<const double> tested, std::int64_t throws,
               int shows = 1);

/// The least N from 1 to kMostThrowsNeeded at which PowerOf(thrown, tested, N, shows) reaches
/// kPowerWanted; nothing when none does. Where a new cell opens, the power can fall back a
/// little below the wanted share for a stretch of larger N; the least N is what is asked for,
/// and at it the power has reached the share.
std::optional<std::int64_t> ThrowsNeededOf(std::span<const double> thrown,
                                           std::span<const double> tested, int shows = 1);

}  // namespace rollwick
