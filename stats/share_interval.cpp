// SPDX-License-Identifier: MIT
#include "stats/share_interval.h"

#include <boost/math/distributions/binomial.hpp>

namespace rollwick {

ShareInterval ShareIntervalOf(std::int64_t successes, std::int64_t trials, double confidence) {
    using boost::math::binomial_distribution;
    const double n = static_cast<double>(trials);
    const double k = static_cast<double>(successes);
    const double tail = (1.0 - confidence) / 2.0;
    return {binomial_distribution<double>::find_lower_bound_on_p(n, k, tail),
            binomial_distribution<double>::find_upper_bound_on_p(n, k, tail)};
}

}  // namespace rollwick
