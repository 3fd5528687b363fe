// SPDX-License-Identifier: MIT
// Rollwick: many throws drawn at once as the counts of their outcomes. Throws that are
// independent and alike fall on the outcomes as one multinomial draw, so a stretch of a million
// throws between two looks costs what a handful of binomial draws cost, not a million throws.
// The multinomial is drawn as a chain of binomials: the first outcome takes Binomial(n, p1) of
// the n throws, the next Binomial(n - n1, p2 / (1 - p1)) of the rest, and so on, which gives the
// counts exactly the multinomial's joint law. Each binomial comes from Boost.Random's exact
// sampler (inversion for small means, Hormann's BTRD above), so nothing is approximated.
#pragma once

#include <boost/random/binomial_distribution.hpp>
#include <cstdint>
#include <span>
#include <vector>

namespace rollwick {

/// The chain of binomials for one table of chances, formed once and drawn from many times.
class MultinomialDraw {
  public:
    /// For outcomes with the chances `probability` (not negative, summing to 1 to rounding); an
    /// outcome with no chance is never drawn.
    explicit MultinomialDraw(std::span<const double> probability);

    /// Adds to `counts` (as many entries as the chances, or more) the counts per outcome of
    /// `throws` (at least 0) independent throws, drawn from `generator`, a uniform random bit
    /// generator (pcg64, std::mt19937_64...). The counts added come to `throws` exactly.
    template <typename Generator>
    void addTo(std::span<std::int64_t> counts, std::int64_t throws, Generator& generator) const {
        std::int64_t left = throws;
        for (const Link& link : chain_) {
            if (left == 0) return;
            if (link.share >= 1.0) {
                counts[link.outcome] += left;
                return;
            }
            const std::int64_t drawn = boost::random::binomial_distribution<std::int64_t, double>(
                left, link.share)(generator);
            counts[link.outcome] += drawn;
            left -= drawn;
        }
    }

  private:
    /// One outcome of the chain, with its chance given that none before it was thrown.
    struct Link {
        std::size_t outcome;
        double share;  ///< 1 for the last link, which takes every throw left
    };
    /// The outcomes with a chance, the likeliest first: the throws are spent soonest, and the
    /// unlikely outcomes at the end, which most stretches never reach, cost nothing.
    std::vector<Link> chain_;
};

}  // namespace rollwick
