// SPDX-License-Identifier: MIT
#include "stats/goodness_of_fit.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <numeric>
#include <vector>

namespace rollwick {
namespace {

/// Observed and expected throws of one or more neighbouring sums.
struct Cell {
    double observed = 0.0;
    double expected = 0.0;
};

}  // namespace

Pooling PoolingOf(std::span<const double> probability, double throws) {
    Pooling pooling{.cellOf = std::vector<int>(probability.size(), -1)};
    double open = 0.0;  // expected throws of the cell not yet closed
    for (std::size_t s = 0; s < probability.size(); ++s) {
        if (probability[s] <= 0.0) continue;
        pooling.cellOf[s] = pooling.cells;
        open += throws * probability[s];
        if (open >= kLeastExpectedPerCell) {
            ++pooling.cells;
            open = 0.0;
        }
    }
    // The sums of a cell left open join the last cell closed, or none when none was.
    for (int& cell : pooling.cellOf) {
        if (cell == pooling.cells) cell = pooling.cells - 1;
    }
    return pooling;
}

double ChiSquarePValue(double chiSquare, int degreesOfFreedom) {
    const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
    return boost::math::cdf(boost::math::complement(distribution, chiSquare));
}

std::optional<GoodnessOfFit> FitOf(std::span<const std::int64_t> counts,
                                   std::span<const double> probability) {
    const double throws =
        static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
    const Pooling pooling = PoolingOf(probability, throws);
    if (pooling.cells < 2) return std::nullopt;
    std::vector<Cell> cells(static_cast<std::size_t>(pooling.cells));
    for (std::size_t s = 0; s < probability.size(); ++s) {
        if (pooling.cellOf[s] < 0) continue;
        Cell& cell = cells[static_cast<std::size_t>(pooling.cellOf[s])];
        cell.observed += static_cast<double>(counts[s]);
        cell.expected += throws * probability[s];
    }

    GoodnessOfFit fit;
    for (const Cell& cell : cells) {
        const double gap = cell.observed - cell.expected;
        fit.chiSquare += gap * gap / cell.expected;
    }
    fit.degreesOfFreedom = static_cast<int>(cells.size()) - 1;
    fit.pValue = ChiSquarePValue(fit.chiSquare, fit.degreesOfFreedom);
    return fit;
}

}  // namespace rollwick
