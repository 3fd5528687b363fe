// SPDX-License-Identifier: MIT
#include "sim/goodness_of_fit.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <vector>

#include "sim/statistics.h"

namespace rollwick {
namespace {

/// Observed and expected throws of one or more neighbouring sums.
struct Cell {
    double observed = 0.0;
    double expected = 0.0;
};

// Walks the sums upwards, gathering neighbours into one cell until its expected count reaches
// kLeastExpectedPerCell. With a threshold of 5, say, expected counts 2, 4, 6 would give the cells
// 6 and 6.
std::vector<Cell> PooledCells(const std::array<std::int64_t, kMaxSum + 1>& counts,
                              const std::array<double, kMaxSum + 1>& probability, double throws) {
    std::vector<Cell> cells;
    Cell open;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (probability[s] <= 0.0) continue;
        open.observed += static_cast<double>(counts[s]);
        open.expected += throws * probability[s];
        if (open.expected >= kLeastExpectedPerCell) {
            cells.push_back(open);
            open = {};
        }
    }
    // The sums left at the top are too few for a cell of their own, so they join the last full
    // one. With no full cell they are dropped and the result is empty.
    if (open.expected > 0.0 && !cells.empty()) {
        cells.back().observed += open.observed;
        cells.back().expected += open.expected;
    }
    return cells;
}

}  // namespace

double ChiSquarePValue(double chiSquare, int degreesOfFreedom) {
    const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
    // The complement computes the upper tail directly; 1 - cdf would round a tiny p-value to 0.
    return boost::math::cdf(boost::math::complement(distribution, chiSquare));
}

std::optional<GoodnessOfFit> FitOf(const std::array<std::int64_t, kMaxSum + 1>& counts,
                                   const std::array<double, kMaxSum + 1>& probability) {
    const double throws = static_cast<double>(ThrowCount(counts));
    const std::vector<Cell> cells = PooledCells(counts, probability, throws);
    // A single cell would leave 0 degrees of freedom, so there is no test to make.
    if (cells.size() < 2) return std::nullopt;

    GoodnessOfFit fit;
    for (const Cell& cell : cells) {
        const double gap = cell.observed - cell.expected;
        fit.chiSquare += gap * gap / cell.expected;
    }
    // The expected counts are scaled to the number of throws, which costs one degree of freedom:
    // six cells give 5.
    fit.degreesOfFreedom = static_cast<int>(cells.size()) - 1;
    fit.pValue = ChiSquarePValue(fit.chiSquare, fit.degreesOfFreedom);
    return fit;
}

}  // namespace rollwick
