// SPDX-License-Identifier: MIT
// Rollwick: how well the thrown sums fit the exact distribution, by Pearson's chi-square test.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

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

/// Which cell of the test each sum falls in for `throws` throws expected to fall as
/// `probability` (P(s) for s = 1 to 60, index 0 unused). Sums with P(s) > 0 are taken in
/// ascending order, and neighbours pooled until each cell expects at least
/// kLeastExpectedPerCell throws; a remainder at the top that expects fewer joins the cell
/// below it. A sum with P(s) = 0 belongs to no cell. With fewer than two cells there is no test.
struct Pooling {
    SumTable<int> cellOf{};  ///< the cell of each sum, from 0; -1 for none
    int cells = 0;
};
Pooling PoolingOf(const SumTable<double>& probability, double throws);

/// The chance that a chi-square variable with `degreesOfFreedom` (at least 1) degrees of freedom
/// is at least `chiSquare` (not negative): the upper tail of its distribution.
double ChiSquarePValue(double chiSquare, int degreesOfFreedom);

/// The chi-square at which a variable with `degreesOfFreedom` (at least 1) degrees of freedom has
/// an upper tail of `level` (0 < level < 1): a chi-square above it has a p-value below `level`.
/// One quantile, formed once, in place of a p-value at each look at a fixed level.
double ChiSquareCriticalValue(int degreesOfFreedom, double level);

/// Pearson's chi-square of `counts` over the cells of `pooling` (at least two), against the
/// expected counts `throws` * P(s) of `probability`; `throws` counts every throw, those at a sum
/// of no cell among them. The statistic of FitOf, for a pooling formed once.
double PearsonChiSquare(const SumTable<std::int64_t>& counts, const SumTable<double>& probability,
                        const Pooling& pooling, double throws);

/// Pearson's chi-square of `counts` (throws per sum, index 0 unused) against the expected
/// counts N * P(s), where N is the number of throws, over the cells of PoolingOf(probability,
/// N). Throws counted at a sum with P(s) = 0 (made before the die changed) count in N but
/// belong to no cell. Empty when fewer than two cells can be formed: there are too few throws
/// for a test.
std::optional<GoodnessOfFit> FitOf(const SumTable<std::int64_t>& counts,
                                   const SumTable<double>& probability);

}  // namespace rollwick
