// SPDX-License-Identifier: MIT
// Rollwick: where an experiment of the runner looks at its counts, and how each look tests them.
// It looks where the running record would take a point, every throw to 100 and then in steps of
// 1%, and at its last throw; at each look Pearson's test pools the cells as the fit pools them
// for that many throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stats/goodness_of_fit.h"
#include "stats/sums.h"

namespace rollwick {

/// One pooling of the looks, and the chi-square above which it rejects at kTestLevel.
struct LookPooling {
    Pooling pooling;
    double critical = 0.0;  ///< 0 with fewer than two cells, where there is no test
};

/// One look at the counts: at `throws` throws, tested with the pooling `pooling` of the looks.
struct Look {
    std::int64_t throws = 0;
    std::size_t pooling = 0;
};

/// Every look of an experiment, in order, with the poolings they use. The pooling grows with the
/// throws but changes at only some of the looks, so each is kept once, and the looks that share
/// it point to it.
struct ExperimentLooks {
    std::vector<LookPooling> poolings;
    std::vector<Look> looks;
};

/// The throws at which an experiment of `throws` (at least 1) throws looks, in order: each
/// checkpoint of the running record up to `throws`, and `throws` itself. Some 1,800 at most, for
/// a billion throws.
std::vector<std::int64_t> LookThrowsOf(std::int64_t throws);

/// The looks of an experiment of `throws` (at least 1) throws tested against the chances
/// `probability`: at each of LookThrowsOf(throws), each with PoolingOf(probability, its throws)
/// and that pooling's critical chi-square.
ExperimentLooks LooksOf(const SumTable<double>& probability, std::int64_t throws);

}  // namespace rollwick
