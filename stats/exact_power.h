// SPDX-License-Identifier: MIT
// Rollwick: the exact power of Pearson's test over a few cells, where a fitted law cannot be
// trusted: the chance that a multinomial count of the cells has a chi-square above the critical
// value, summed over every way the outcomes can fall.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rollwick {

/// The chance of each cell of a pooling under the dice thrown and under the dice tested
/// against, as many of each, every tested chance above 0.
struct CellChances {
    std::vector<double> thrown;
    std::vector<double> tested;
};

/// The most ways of `outcomes` outcomes to fall on the cells (the compositions of the outcomes
/// into the cells) that ExactPowerOf() sums over: some 15 throws of one die's six faces, or 200
/// over three cells. A few microseconds each, as whole branches whose verdict is settled are
/// taken at once, so that the throws needed, which may sum at each of the first poolings, stay
/// well within a millisecond. Beyond it the fitted law is within a point and a half.
inline constexpr double kMostCompositions = 20'000;

/// The chance that Pearson's chi-square of `outcomes` outcomes over the cells of `chances`
/// (at least two), the counts multinomial with the thrown chances and the statistic against the
/// tested ones, exceeds `critical`. Nothing when the outcomes can fall in more than
/// kMostCompositions ways.
std::optional<double> ExactPowerOf(const CellChances& chances, std::int64_t outcomes,
                                   double critical);

}  // namespace rollwick
