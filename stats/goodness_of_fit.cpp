// SPDX-License-Identifier: MIT
#include "stats/goodness_of_fit.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cassert>
#include <cstddef>
#include <numeric>
#include <vector>

#include "stats/double_precision.h"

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

double ChiSquareCriticalValue(int degreesOfFreedom, double level) {
    // Each search of the throws needed forms it again, and in long double it would cost a fifth
    // of the search; a double's precision is ample for a bound that the p-value decides at its
    // last digit anyway.
    const boost::math::chi_squared_distribution<double, InDoubles> distribution(degreesOfFreedom);
    return boost::math::quantile(boost::math::complement(distribution, level));
}

double PearsonChiSquare(std::span<const std::int64_t> counts, std::span<const double> probability,
                        const Pooling& pooling, double throws) {
    // A pooling has at most one cell per outcome, and there are never more outcomes than sums,
    // so its cells fit a table of sums and the test allocates nothing, which matters at the
    // hundreds of looks of an experiment.
    assert(probability.size() <= SumTable<Cell>{}.size());
    SumTable<Cell> cells{};
    for (std::size_t s = 0; s < probability.size(); ++s) {
        if (pooling.cellOf[s] < 0) continue;
        Cell& cell = cells[static_cast<std::size_t>(pooling.cellOf[s])];
        cell.observed += static_cast<double>(counts[s]);
        cell.expected += throws * probability[s];
    }
    double chiSquare = 0.0;
    for (int c = 0; c < pooling.cells; ++c) {
        const Cell& cell = cells[static_cast<std::size_t>(c)];
        const double gap = cell.observed - cell.expected;
        chiSquare += gap * gap / cell.expected;
    }
    return chiSquare;
}

std::optional<GoodnessOfFit> FitOf(std::span<const std::int64_t> counts,
                                   std::span<const double> probability) {
    const double throws =
        static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
    const Pooling pooling = PoolingOf(probability, throws);
    if (pooling.cells < 2) return std::nullopt;
    GoodnessOfFit fit;
    fit.chiSquare = PearsonChiSquare(counts, probability, pooling, throws);
    fit.degreesOfFreedom = pooling.cells - 1;
    fit.pValue = ChiSquarePValue(fit.chiSquare, fit.degreesOfFreedom);
    return fit;
}

}  // namespace rollwick
