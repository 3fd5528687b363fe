// SPDX-License-Identifier: MIT
#include "stats/face_estimates.h"

#include <algorithm>
#include <boost/math/distributions/beta.hpp>
#include <cmath>
#include <numeric>

#include "stats/double_precision.h"
#include "stats/goodness_of_fit.h"

namespace rollwick {
namespace {

/// A: the chi-square quantile with 1 degree of freedom at 1 - (1 - confidence) / 6, the same for
/// every count, so worked out once.
double GoodmanQuantile() {
    static const double quantile =
        ChiSquareCriticalValue(1, (1.0 - kFaceEstimateConfidence) / kFaceCount);
    return quantile;
}

/// The roots of (n + A) p^2 - (2 n_k + A) p + n_k^2 / n = 0, which bound Goodman's interval. The
/// low root is taken as the product of the roots over the high one, so that a face never shown
/// has a low bound of exactly 0, where the textbook form (A + 2 n_k - sqrt(D)) / (2 (n + A))
/// leaves a rounding error either side of it.
ShareInterval GoodmanInterval(double count, double shown) {
    if (shown <= 0.0) return {0.0, 1.0};
    const double a = GoodmanQuantile();
    const double spread = std::sqrt(a * (a + 4.0 * count * (shown - count) / shown));
    const double high = (a + 2.0 * count + spread) / (2.0 * (shown + a));
    const double low = count * count / (shown * (shown + a) * high);
    return {std::clamp(low, 0.0, 1.0), std::clamp(high, 0.0, 1.0)};
}

/// InDoubles, but a quantile whose series runs past Boost's bound of iterations, as it does for
/// some counts from about 2 x 10^11 faces shown, gives the best it found rather than throwing:
/// there it is still within a hundredth of a standard deviation of the normal law that a Beta of
/// such parameters all but is, far finer than any text or pixel shows.
using PosteriorPrecision = boost::math::policies::normalise<
    InDoubles, boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>::type;

ShareInterval PosteriorInterval(double count, double shown) {
    const boost::math::beta_distribution<double, PosteriorPrecision> law(
        count + 1.0, shown - count + kFaceCount - 1);
    const double tail = (1.0 - kFaceEstimateConfidence) / 2.0;
    return {boost::math::quantile(law, tail),
            boost::math::quantile(boost::math::complement(law, tail))};
}

}  // namespace

std::array<FaceEstimate, kFaceCount> FaceEstimatesOf(
    const std::array<std::int64_t, kFaceCount>& tallies) {
    const double shown =
        static_cast<double>(std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0}));
    std::array<FaceEstimate, kFaceCount> estimates{};
    for (int k = 0; k < kFaceCount; ++k) {
        const double count = static_cast<double>(tallies[k]);
        estimates[k] = {.simultaneous = GoodmanInterval(count, shown),
                        .posteriorMean = (count + 1.0) / (shown + kFaceCount),
                        .posterior = PosteriorInterval(count, shown)};
    }
    return estimates;
}

}  // namespace rollwick
