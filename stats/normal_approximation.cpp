// SPDX-License-Identifier: MIT
#include "stats/normal_approximation.h"

#include <boost/math/distributions/normal.hpp>

namespace rollwick {

SumTable<double> NormalCountsOf(const ExactDistribution& exact, std::int64_t throws) {
    SumTable<double> counts{};
    if (!exact.skewness) return counts;  // no spread: the normal would be a point
    const boost::math::normal_distribution<double> normal(exact.mean, exact.sd);
    const double n = static_cast<double>(throws);
    for (int s = 1; s <= kMaxSum; ++s) {
        counts[s] = n * (boost::math::cdf(normal, s + 0.5) - boost::math::cdf(normal, s - 0.5));
    }
    return counts;
}

}  // namespace rollwick
