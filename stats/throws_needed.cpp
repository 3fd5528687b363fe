// SPDX-License-Identifier: MIT
#include "stats/throws_needed.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "stats/goodness_of_fit.h"

namespace rollwick {
namespace {

// In double precision throughout: Boost would otherwise work in long double, which valgrind
// runs as double, and whose root finding for the noncentrality then fails there.
using InDoubles = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
using NonCentral = boost::math::non_central_chi_squared_distribution<double, InDoubles>;

/// The degrees of freedom and the noncentrality per throw of the test with `pooling`.
struct Departure {
    int degreesOfFreedom = 0;
    double perThrow = 0.0;  ///< sum((p1 - p0)^2 / p0) over the cells
};

/// With `shows` outcomes a throw, the noncentrality per throw is `shows` times that per outcome.
Departure DepartureOf(std::span<const double> thrown, std::span<const double> tested,
                      const Pooling& pooling, int shows) {
    std::vector<double> p1(static_cast<std::size_t>(pooling.cells));
    std::vector<double> p0(p1.size());
    for (std::size_t s = 0; s < tested.size(); ++s) {
        if (pooling.cellOf[s] < 0) continue;
        p1[static_cast<std::size_t>(pooling.cellOf[s])] += thrown[s];
        p0[static_cast<std::size_t>(pooling.cellOf[s])] += tested[s];
    }
    Departure departure{.degreesOfFreedom = pooling.cells - 1};
    for (std::size_t c = 0; c < p0.size(); ++c) {
        departure.perThrow += (p1[c] - p0[c]) * (p1[c] - p0[c]) / p0[c];
    }
    departure.perThrow *= shows;
    return departure;
}

double CriticalValue(int degreesOfFreedom) {
    const boost::math::chi_squared_distribution<double, InDoubles> null(degreesOfFreedom);
    return boost::math::quantile(boost::math::complement(null, kTestLevel));
}

double Power(int degreesOfFreedom, double nonCentrality) {
    const double critical = CriticalValue(degreesOfFreedom);
    // A noncentral chi-square X with D degrees of freedom and noncentrality L lies at or below
    // D + L - 2 sqrt((D + 2L) x) with a chance of at most e^-x (Laurent and Massart's bound).
    // Past x = 800 that chance is 0 in doubles, and the power 1; Boost's series, which rounds
    // L / 2 to an int, could not take the largest noncentralities anyway.
    const double gap = degreesOfFreedom + nonCentrality - critical;
    if (gap > 0.0 && gap * gap / (4.0 * (degreesOfFreedom + 2.0 * nonCentrality)) > 800.0) {
        return 1.0;
    }
    const NonCentral alternative(degreesOfFreedom, nonCentrality);
    return boost::math::cdf(boost::math::complement(alternative, critical));
}

/// The noncentrality at which the test on `degreesOfFreedom` reaches the wanted power, for
/// each number of degrees of freedom asked for; it grows with them.
class WantedNonCentrality {
  public:
    double of(int degreesOfFreedom) {
        const auto found = known_.find(degreesOfFreedom);
        if (found != known_.end()) return found->second;
        const double wanted = NonCentral::find_non_centrality(
            degreesOfFreedom, CriticalValue(degreesOfFreedom), 1.0 - kPowerWanted);
        return known_[degreesOfFreedom] = wanted;
    }
    /// A value no larger than of(degreesOfFreedom), from those already worked out.
    double atMost(int degreesOfFreedom) const {
        auto below = known_.upper_bound(degreesOfFreedom);
        return below == known_.begin() ? 0.0 : std::prev(below)->second;
    }

  private:
    std::map<int, double> known_;
};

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
    const double n = static_cast<double>(throws);
    const Pooling pooling = PoolingOf(tested, n * shows);
    if (pooling.cells < 2) return 0.0;
    const Departure departure = DepartureOf(thrown, tested, pooling, shows);
    return Power(departure.degreesOfFreedom, n * departure.perThrow);
}

// Between two changes of the pooling the degrees of freedom stay the same and the noncentrality
// grows with N, so the power does too: each stretch is passed over unless the noncentrality at
// its end reaches the wanted one, and there the least N follows from the noncentrality wanted.
// The power is then checked at that N and its neighbours, which rounding can move by one.
std::optional<std::int64_t> ThrowsNeededOf(std::span<const double> thrown,
                                           std::span<const double> tested, int shows) {
    const std::vector<std::int64_t> changes = PoolingChanges(tested, shows);
    WantedNonCentrality wanted;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::int64_t first = changes[i];
        const std::int64_t last = i + 1 < changes.size() ? changes[i + 1] - 1 : kMostThrowsNeeded;
        const Pooling pooling = PoolingOf(tested, static_cast<double>(first) * shows);
        if (pooling.cells < 2) continue;
        const Departure departure = DepartureOf(thrown, tested, pooling, shows);
        const double most = static_cast<double>(last) * departure.perThrow;
        // The wanted noncentrality grows with the degrees of freedom, so one already known for
        // fewer of them rules most stretches out without working out their own.
        if (departure.perThrow <= 0.0 || most < wanted.atMost(departure.degreesOfFreedom)) continue;
        const double needed = wanted.of(departure.degreesOfFreedom);
        if (most < needed) continue;
        std::int64_t n =
            std::max(first, static_cast<std::int64_t>(std::ceil(needed / departure.perThrow)));
        while (n <= last && PowerOf(thrown, tested, n, shows) < kPowerWanted) ++n;
        while (n > first && PowerOf(thrown, tested, n - 1, shows) >= kPowerWanted) --n;
        if (n <= last) return n;
    }
    return std::nullopt;
}

}  // namespace rollwick
