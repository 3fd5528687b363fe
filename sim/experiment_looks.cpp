// SPDX-License-Identifier: MIT
#include "sim/experiment_looks.h"

#include <utility>

#include "sim/running_record.h"
#include "stats/significance.h"

namespace rollwick {
namespace {

/// Adds the look at `throws` to `looks`, with a pooling of its own when the pooling there is not
/// the last look's. Two poolings can have as many cells and still pool differently, so the
/// cells themselves are compared. The degrees of freedom take at most kMaxSum values, so each
/// quantile is formed once, in `criticalOf`.
void AddLook(ExperimentLooks& looks, const SumTable<double>& probability, std::int64_t throws,
             SumTable<double>& criticalOf) {
    Pooling pooling = PoolingOf(probability, static_cast<double>(throws));
    if (looks.poolings.empty() || looks.poolings.back().pooling.cellOf != pooling.cellOf) {
        const int degrees = pooling.cells - 1;
        double critical = 0.0;
        if (degrees >= 1) {
            if (criticalOf[degrees] == 0.0) {
                criticalOf[degrees] = ChiSquareCriticalValue(degrees, kTestLevel);
            }
            critical = criticalOf[degrees];
        }
        looks.poolings.push_back({std::move(pooling), critical});
    }
    looks.looks.push_back({throws, looks.poolings.size() - 1});
}

}  // namespace

std::vector<std::int64_t> LookThrowsOf(std::int64_t throws) {
    std::vector<std::int64_t> at;
    for (std::int64_t n = 1; n <= throws; n = NextCheckpointAfter(n)) at.push_back(n);
    if (at.empty() || at.back() != throws) at.push_back(throws);
    return at;
}

ExperimentLooks LooksOf(const SumTable<double>& probability, std::int64_t throws) {
    ExperimentLooks looks;
    SumTable<double> criticalOf{};
    for (const std::int64_t n : LookThrowsOf(throws)) AddLook(looks, probability, n, criticalOf);
    return looks;
}

}  // namespace rollwick
