// SPDX-License-Identifier: MIT
// Rollwick: how many throws Pearson's test of the sums, or of the faces, needs to tell the dice
// thrown from the dice tested against: the power of the test, from a noncentral chi-square law
// fitted to the statistic's exact mean and variance, or summed exactly over a few throws. A throw
// shows one outcome of each kind it is tested by: one sum, or a face of each die.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace rollwick {

/// The most throws ThrowsNeededOf() looks through.
inline constexpr std::int64_t kMostThrowsNeeded = 1'000'000'000;

/// The power of Pearson's test at kTestLevel, for `throws` throws that each show `shows` (at
/// least 1) outcomes falling as `thrown`, of the hypothesis that they fall as `tested` (the
/// chance of each outcome, as FitOf takes them; as many in both): the chance that the test
/// rejects `tested`. With M = shows * throws outcomes the cells are pooled as FitOf pools them
/// (PoolingOf(tested, M)), the counts of the cells are multinomial, and the chi-square is taken
/// to follow s X, with X noncentral chi-square on the cells less one degrees of freedom and s and
/// its noncentrality such that s X has the statistic's exact mean and variance. Close to the dice
/// tested against this is the usual noncentral law, of noncentrality M * sum((p1 - p0)^2 / p0)
/// with p1 and p0 a cell's chances under `thrown` and `tested`; for dice far from them it stays
/// within about a point of the share of simulated experiments that reject, where the usual law
/// overstates it by several. Where the outcomes can fall on the cells in at most
/// kMostCompositions ways (a dozen or two outcomes over a few cells, or some two hundred over
/// three), a chi-square that takes few values can leave any fitted law several points out, and
/// the power is the exact sum over those ways (ExactPowerOf). Within 1.5 points of the power for
/// one to ten dice, loaded heavily or slightly, their sums and their faces. The level itself
/// when `thrown` and `tested` fall alike on the cells; 0 when fewer than two cells can be
/// formed. `thrown` must put no chance on an outcome where `tested` puts none.
double PowerOf(std::span<const double> thrown, std::span<const double> tested, std::int64_t throws,
               int shows = 1);

/// The least N from 1 to kMostThrowsNeeded at which PowerOf(thrown, tested, N, shows) reaches
/// kPowerWanted; nothing when none does. Where a new cell opens, the power can fall back a
/// little below the wanted share for a stretch of larger N; the least N is what is asked for,
/// and at it the power has reached the share. The exact power of a few throws can step down as
/// well as up from one N to the next; within a stretch of one pooling the N is found by halving,
/// so that there the power reaches the share at N and falls short of it at N - 1.
std::optional<std::int64_t> ThrowsNeededOf(std::span<const double> thrown,
                                           std::span<const double> tested, int shows = 1);

}  // namespace rollwick
