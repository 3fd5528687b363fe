// SPDX-License-Identifier: MIT
#include "stats/exact_power.h"

#include <algorithm>
#include <cmath>

namespace rollwick {
namespace {

/// ln C(n + k - 1, k - 1), the logarithm of the compositions of n into k cells.
double LogCompositions(double n, double k) {
    return std::lgamma(n + k) - std::lgamma(n + 1.0) - std::lgamma(k);
}

/// Calls `take(k, chance)` for each count k of a binomial of `n` trials and chance `x` but
/// those more than t = 10 standard deviations and 20 counts from its mean. Bernstein's
/// inequality puts the binomial there with a chance of at most 2 exp(-t^2 / (2 var + 2t / 3)),
/// below 2e-13 for any n and x: far below what a power is read to. The chances follow one
/// another by the ratio of neighbours, from a first formed by log-gamma.
template <typename Take>
void ForEachLikelyCount(std::int64_t n, double x, Take&& take) {
    if (x <= 0.0 || x >= 1.0) {
        take(x <= 0.0 ? 0 : n, 1.0);
        return;
    }
    const double mean = static_cast<double>(n) * x;
    const double reach = 10.0 * std::sqrt(mean * (1.0 - x)) + 20.0;
    const auto lowest = std::max<std::int64_t>(0, static_cast<std::int64_t>(mean - reach));
    const auto highest = std::min<std::int64_t>(n, static_cast<std::int64_t>(mean + reach) + 1);
    const auto count = [](std::int64_t k) { return static_cast<double>(k); };
    double chance = std::exp(std::lgamma(count(n) + 1.0) - std::lgamma(count(lowest) + 1.0) -
                             std::lgamma(count(n - lowest) + 1.0) + count(lowest) * std::log(x) +
                             count(n - lowest) * std::log1p(-x));
    const double odds = x / (1.0 - x);
    for (std::int64_t k = lowest; k <= highest; ++k) {
        take(k, chance);
        chance *= count(n - k) / count(k + 1) * odds;
    }
}

/// The sum over the compositions, cell by cell: the count of a cell given the counts before it
/// is binomial, of the outcomes left and the cell's share of the thrown chance left. A branch
/// whose chi-square exceeds the critical value however the outcomes left fall counts whole, and
/// one that cannot exceed it however they fall counts nothing.
class Enumeration {
  public:
    Enumeration(const CellChances& chances, std::int64_t outcomes, double critical)
        : p_(chances.thrown),
          q_(chances.tested),
          m_(static_cast<double>(outcomes)),
          critical_(critical),
          thrownLeft_(p_.size() + 1),
          testedLeft_(p_.size() + 1),
          leastLeft_(p_.size() + 1) {
        leastLeft_.back() = INFINITY;
        for (std::size_t c = p_.size(); c-- > 0;) {
            thrownLeft_[c] = thrownLeft_[c + 1] + p_[c];
            testedLeft_[c] = testedLeft_[c + 1] + q_[c];
            leastLeft_[c] = std::min(leastLeft_[c + 1], q_[c]);
        }
    }

    /// The chance of a chi-square above the critical value, from cell `cell` on with `left`
    /// outcomes still to fall and `sum` the chi-square of the cells before.
    double rejecting(std::size_t cell, std::int64_t left, double sum) const {
        const double n = static_cast<double>(left);
        // Over the cells left, with the counts summing to n, the chi-square is least with the
        // counts in proportion to the tested chances (by Cauchy-Schwarz), and, being convex,
        // greatest with all n in the cell of the least tested chance. In the last cell both
        // are its own chi-square.
        const double expected = m_ * testedLeft_[cell];
        const double least = (n - expected) * (n - expected) / expected;
        if (sum + least > critical_) return 1.0;
        if (cell + 1 == p_.size()) return 0.0;
        const double most = n * n / (m_ * leastLeft_[cell]) - 2.0 * n + expected;
        if (sum + most <= critical_) return 0.0;
        const double e = m_ * q_[cell];
        double chance = 0.0;
        ForEachLikelyCount(left, p_[cell] / thrownLeft_[cell], [&](std::int64_t k, double weight) {
            const double d = static_cast<double>(k) - e;
            chance += weight * rejecting(cell + 1, left - k, sum + d * d / e);
        });
        return chance;
    }

  private:
    const std::vector<double>& p_;
    const std::vector<double>& q_;
    double m_;
    double critical_;
    std::vector<double> thrownLeft_;  ///< the thrown chance of the cells from each on
    std::vector<double> testedLeft_;  ///< the tested chance of the cells from each on
    std::vector<double> leastLeft_;   ///< the least tested chance of the cells from each on
};

}  // namespace

std::optional<double> ExactPowerOf(const CellChances& chances, std::int64_t outcomes,
                                   double critical) {
    const auto cells = static_cast<double>(chances.thrown.size());
    if (LogCompositions(static_cast<double>(outcomes), cells) > std::log(kMostCompositions)) {
        return std::nullopt;
    }
    return std::clamp(Enumeration(chances, outcomes, critical).rejecting(0, outcomes, 0.0), 0.0,
                      1.0);
}

}  // namespace rollwick
