// SPDX-License-Identifier: MIT
// Rollwick: how well the thrown sums, or the faces the dice showed, fit the exact distribution,
// by Pearson's chi-square test. An outcome is a sum (the tables of sums, index 0 unused) or a
// face; the test knows only the chance and the count of each.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "stats/sums.h"

namespace rollwick {

/// Throws a pooled cell must expect before the chi-square approximation is trusted.
inline constexpr double kLeastExpectedPerCell = 5.0;

/// The outcome of the test.
struct GoodnessOfFit {
    double chiSquare = 0.0;
    int degreesOfFreedom = 0;  ///< the pooled cells less one; nothing is estimated from the counts
    double pValue = 1.0;       ///< chance of a chi-square at least this large from the exact dice
};

/// Which cell of the test each outcome falls in for `throws` throws expected to fall as
/// `probability` (the chance of each outcome: P(s) for s = 1 to kMaxSum with index 0 unused, or the
/// chance of each face). Outcomes with a chance above 0 are taken in ascending order, and
/// neighbours pooled until each cell expects at least kLeastExpectedPerCell throws; a remainder
/// at the top that expects fewer joins the cell below it. An outcome with no chance belongs to
/// no cell. With fewer than two cells there is no test.
struct Pooling {
    std::vector<int> cellOf;  ///< the cell of each outcome, from 0; -1 for none
    int cells = 0;
};
Pooling PoolingOf(std::span<const double> probability, double throws);

/// The chance that a chi-square variable with `degreesOfFreedom` (at least 1) degrees of freedom
/// is at least `chiSquare` (not negative): the upper tail of its distribution.
double ChiSquarePValue(double chiSquare, int degreesOfFreedom);

/// The chi-square at which a variable with `degreesOfFreedom` (at least 1) degrees of freedom has
/// an upper tail of `level` (0 < level < 1): a chi-square above it has a p-value below `level`.
/// One quantile, formed once, in place of a p-value at each look at a fixed level.
double ChiSquareCriticalValue(int degreesOfFreedom, double level);

/// Pearson's chi-square of `counts` over the cells of `pooling` (at least two), against the
/// expected counts `throws` * P(outcome) of `probability` (at most a table of sums' worth of
/// outcomes); `throws` counts every throw, those at an outcome of no cell among them. The
/// statistic of FitOf, for a pooling formed once.
double PearsonChiSquare(std::span<const std::int64_t> counts, std::span<const double> probability,
                        const Pooling& pooling, double throws);

/// Pearson's chi-square of `counts` (throws per outcome, as many as `probability` holds)
/// against the expected counts N * P(outcome), where N is the sum of the counts, over the cells
/// of PoolingOf(probability, N). Throws counted at an outcome with no chance (made before the
/// die changed) count in N but belong to no cell. Empty when fewer than two cells can be
/// formed: there are too few throws for a test.
std::optional<GoodnessOfFit> FitOf(std::span<const std::int64_t> counts,
                                   std::span<const double> probability);

}  // namespace rollwick
