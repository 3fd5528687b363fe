// SPDX-License-Identifier: MIT
#include "stats/throws_needed.h"

#include <algorithm>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <cmath>
#include <map>
#include <vector>

#include "stats/double_precision.h"
#include "stats/exact_power.h"
#include "stats/goodness_of_fit.h"
#include "stats/significance.h"

namespace rollwick {
namespace {

using NonCentral = boost::math::non_central_chi_squared_distribution<double, InDoubles>;

/// What the moments of the chi-square take from the cells of one pooling, each cell's chance
/// being p under the dice thrown and q under the dice tested against, and r = p / q.
struct CellSums {
    int degreesOfFreedom = 0;
    double departure = 0.0;    ///< sum((p - q)^2 / q): the noncentrality of one outcome
    double spread = 0.0;       ///< sum(r (1 - p))
    double a = 0.0;            ///< sum(p r)
    double b = 0.0;            ///< sum(r)
    double c1 = 0.0;           ///< sum(r / q)
    double c2 = 0.0;           ///< sum(r^2)
    double c3 = 0.0;           ///< sum(p r^2)
    double ratioSpread = 0.0;  ///< sum(p (r - a)^2) = c3 - a^2, without the cancellation
    double inverse = 0.0;      ///< sum(1 / q)
};

/// The chances of the cells of `pooling` under the dice thrown and those tested against.
CellChances CellChancesOf(std::span<const double> thrown, std::span<const double> tested,
                          const Pooling& pooling) {
    CellChances chances{std::vector<double>(static_cast<std::size_t>(pooling.cells)),
                        std::vector<double>(static_cast<std::size_t>(pooling.cells))};
    for (std::size_t s = 0; s < tested.size(); ++s) {
        if (pooling.cellOf[s] < 0) continue;
        chances.thrown[static_cast<std::size_t>(pooling.cellOf[s])] += thrown[s];
        chances.tested[static_cast<std::size_t>(pooling.cellOf[s])] += tested[s];
    }
    return chances;
}

CellSums CellSumsOf(const CellChances& chances) {
    const std::vector<double>& p = chances.thrown;
    const std::vector<double>& q = chances.tested;
    CellSums sums{.degreesOfFreedom = static_cast<int>(p.size()) - 1};
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double r = p[c] / q[c];
        sums.departure += (p[c] - q[c]) * (p[c] - q[c]) / q[c];
        sums.spread += r * (1.0 - p[c]);
        sums.a += p[c] * r;
        sums.b += r;
        sums.c1 += r / q[c];
        sums.c2 += r * r;
        sums.c3 += p[c] * r * r;
        sums.inverse += 1.0 / q[c];
    }
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double off = p[c] / q[c] - sums.a;
        sums.ratioSpread += p[c] * off * off;
    }
    return sums;
}

/// The mean and the variance of Pearson's chi-square over the cells for M outcomes.
struct Moments {
    double mean = 0.0;
    double variance = 0.0;
};

// The counts of the cells are multinomial, so the chi-square, sum(O^2 / (M q)) - M, has its
// mean and variance from the multinomial's factorial moments up to the fourth:
//   mean     = M departure + spread
//   variance = 4M (c3 - a^2) + 10a^2 - 12c3 - 4(1 - 1/M) ab + 6(1 - 1/M) c2
//              + (8c3 - 6a^2 - b^2 + c1) / M.
// Under the dice tested against these are D and 2D + (sum(1/q) - k^2 - 2k + 2) / M, for k cells
// and D = k - 1. The test takes the chi-square with D degrees of freedom as the law of the
// statistic there, so that excess of the variance is taken off: the power of dice that are the
// ones tested against is then the test's level, as the test itself holds.
Moments MomentsOf(const CellSums& s, double m) {
    const double k = s.degreesOfFreedom + 1.0;
    const double variance = 4.0 * m * s.ratioSpread + 10.0 * s.a * s.a - 12.0 * s.c3 -
                            4.0 * (1.0 - 1.0 / m) * s.a * s.b + 6.0 * (1.0 - 1.0 / m) * s.c2 +
                            (8.0 * s.c3 - 6.0 * s.a * s.a - s.b * s.b + s.c1) / m;
    const double nullExcess = (s.inverse - k * k - 2.0 * k + 2.0) / m;
    return {m * s.departure + s.spread, variance - nullExcess};
}

/// The chance that a chi-square of `moments` on `degreesOfFreedom` degrees of freedom exceeds
/// `critical`, the test's critical value for them. Its law is taken as s X, X noncentral chi-square
/// with those degrees of freedom and a noncentrality L, with s and L chosen so that s X has the
/// mean and the variance of `moments`. Where the dice thrown differ little from those tested
/// against, s is near 1 and L near M departure: the usual noncentral law. Where they differ much,
/// with few throws, the chi-square spreads far more than that law allows (twice as much variance
/// for two dice with one face double, at 140 throws), and the usual law overstates the power by
/// several points; matching the variance brings it within a point of the share simulated
/// experiments reject. A variance too large for any L is met as nearly as can be, with L = 0.
double PowerOfMoments(int degreesOfFreedom, double critical, const Moments& moments) {
    const double d = degreesOfFreedom;
    // s (d + L) = mean and 2 s^2 (d + 2L) = variance: with rho = variance / (2 mean^2) and
    // t = sqrt(1 - rho d), L = t (1 + t) / rho.
    const double rho = moments.variance / (2.0 * moments.mean * moments.mean);
    const double t = rho * d < 1.0 ? std::sqrt(1.0 - rho * d) : 0.0;
    const double nonCentrality = t * (1.0 + t) / rho;
    const double scaled = critical * (d + nonCentrality) / moments.mean;
    // A noncentral chi-square X with D degrees of freedom and noncentrality L lies at or below
    // D + L - 2 sqrt((D + 2L) x) with a chance of at most e^-x (Laurent and Massart's bound).
    // Past x = 800 that chance is 0 in doubles, and the power 1; Boost's series, which rounds
    // L / 2 to an int, could not take the largest noncentralities anyway.
    const double gap = d + nonCentrality - scaled;
    if (gap > 0.0 && gap * gap / (4.0 * (d + 2.0 * nonCentrality)) > 800.0) return 1.0;
    const NonCentral law(d, nonCentrality);
    return boost::math::cdf(boost::math::complement(law, scaled));
}

/// The power of `outcomes` outcomes over the cells of `chances`, whose sums are `sums`: exact
/// where the outcomes fall in few enough ways to be summed, which is where the fitted law,
/// matched to two moments of a statistic that takes few values, can stray by several points
/// (two dice with one face ten times the others' at 12 throws: 90.3% where the power is
/// 86.0%); the law elsewhere. The level itself for cells the dice fall on alike, as the test
/// takes it.
double PowerOfCells(const CellChances& chances, const CellSums& sums, double critical,
                    std::int64_t outcomes) {
    if (sums.departure > 0.0) {
        if (const std::optional<double> exact = ExactPowerOf(chances, outcomes, critical)) {
            return *exact;
        }
    }
    return PowerOfMoments(sums.degreesOfFreedom, critical,
                          MomentsOf(sums, static_cast<double>(outcomes)));
}

/// The numbers of throws, each showing `shows` outcomes, at or around which the pooling can
/// change: a run of neighbouring outcomes closes a cell from the N at which it expects
/// kLeastExpectedPerCell of them. The pooling adds the expected counts one outcome at a time,
/// which can round across that N, so the numbers either side of it are taken too. Between two
/// of these numbers the pooling stays the same.
std::vector<std::int64_t> PoolingChanges(std::span<const double> tested, int shows) {
    std::vector<double> chances;
    for (const double chance : tested) {
        if (chance > 0.0) chances.push_back(chance * shows);
    }
    std::vector<std::int64_t> changes{1};
    for (std::size_t first = 0; first < chances.size(); ++first) {
        double run = 0.0;
        for (std::size_t last = first; last < chances.size(); ++last) {
            run += chances[last];
            const double at = std::ceil(kLeastExpectedPerCell / run);
            if (at > static_cast<double>(kMostThrowsNeeded) + 1) continue;
            const auto n = static_cast<std::int64_t>(at);
            changes.insert(changes.end(), {n - 1, n, n + 1});
        }
    }
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    std::erase_if(changes, [](std::int64_t n) { return n < 1 || n > kMostThrowsNeeded; });
    return changes;
}

}  // namespace

double PowerOf(std::span<const double> thrown, std::span<const double> tested, std::int64_t throws,
               int shows) {
    const std::int64_t outcomes = throws * shows;
    const Pooling pooling = PoolingOf(tested, static_cast<double>(outcomes));
    if (pooling.cells < 2) return 0.0;
    const CellChances chances = CellChancesOf(thrown, tested, pooling);
    const CellSums sums = CellSumsOf(chances);
    return PowerOfCells(chances, sums, ChiSquareCriticalValue(sums.degreesOfFreedom, kTestLevel),
                        outcomes);
}

// Between two changes of the pooling the cells stay the same and the power grows with N, so a
// stretch is passed over unless the power at its end reaches the wanted share, and the least N
// in it is then found by halving. Most stretches are passed over without the noncentral law:
// by Cantelli's inequality a law of that mean and variance exceeds the critical value c with a
// chance of at most variance / (variance + (c - mean)^2) while its mean is below c, which is
// under 0.8 unless c - mean is at most half the standard deviation.
std::optional<std::int64_t> ThrowsNeededOf(std::span<const double> thrown,
                                           std::span<const double> tested, int shows) {
    static_assert(kPowerWanted == 0.8, "the bound below is worked out for a power of 0.8");
    const std::vector<std::int64_t> changes = PoolingChanges(tested, shows);
    std::map<int, double> criticalValues;  // one quantile for each number of degrees of freedom
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::int64_t first = changes[i];
        const std::int64_t last = i + 1 < changes.size() ? changes[i + 1] - 1 : kMostThrowsNeeded;
        const Pooling pooling = PoolingOf(tested, static_cast<double>(first) * shows);
        if (pooling.cells < 2) continue;
        const CellChances chances = CellChancesOf(thrown, tested, pooling);
        const CellSums sums = CellSumsOf(chances);
        if (sums.departure <= 0.0) continue;
        const auto [known, isNew] = criticalValues.try_emplace(sums.degreesOfFreedom);
        if (isNew) known->second = ChiSquareCriticalValue(sums.degreesOfFreedom, kTestLevel);
        const double critical = known->second;
        const auto powerAt = [&](std::int64_t n) {
            return PowerOfCells(chances, sums, critical, n * shows);
        };
        const Moments atEnd = MomentsOf(sums, static_cast<double>(last) * shows);
        const double shortfall = critical - atEnd.mean;
        if (shortfall > 0.0 && shortfall > 0.5 * std::sqrt(atEnd.variance)) continue;
        if (powerAt(last) < kPowerWanted) continue;
        std::int64_t below = first - 1;  // the power there is short of the share, or it is outside
        std::int64_t reaches = last;
        while (reaches - below > 1) {
            const std::int64_t middle = below + (reaches - below) / 2;
            (powerAt(middle) >= kPowerWanted ? reaches : below) = middle;
        }
        return reaches;
    }
    return std::nullopt;
}

}  // namespace rollwick
