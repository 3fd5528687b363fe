// SPDX-License-Identifier: MIT
// Rollwick: many throws drawn at once as the counts of their outcomes. Throws that are
// independent and alike fall on the outcomes as one multinomial draw, so a stretch of a million
// throws between two looks costs what a handful of binomial draws cost, not a million throws.
// The multinomial is drawn as a chain of binomials: the first outcome takes Binomial(n, p1) of
// the n throws, the next Binomial(n - n1, p2 / (1 - p1)) of the rest, and so on, which gives the
// counts exactly the multinomial's joint law. Each binomial comes from Boost.Random's exact
// sampler (inversion for small means, Hormann's BTRD above), so nothing is approximated. Once only
// a few throws are left for the rest of the chain, each of them falls on one of its outcomes by
// one uniform number, which costs less than a binomial for every outcome still to come and gives
// the same law.
#pragma once

#include <boost/random/binomial_distribution.hpp>
#include <boost/random/uniform_01.hpp>
#include <cstddef>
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
        for (auto link = chain_.begin(); link != chain_.end() && left > 0; ++link) {
            if (link->share >= 1.0) {
                counts[link->outcome] += left;
                return;
            }
            if (left <= kOneByOne) {
                for (; left > 0; --left) ++counts[OneThrowFrom(link, generator)];
                return;
            }
            const std::int64_t drawn = boost::random::binomial_distribution<std::int64_t, double>(
                left, link->share)(generator);
            counts[link->outcome] += drawn;
            left -= drawn;
        }
    }

  private:
    /// One outcome of the chain, with its chance given that none before it was thrown.
    struct Link {
        std::size_t outcome;
        double chance;  ///< its own chance
        double rest;    ///< the chance of it and of every link after it
        double share;   ///< chance / rest; 1 for the last link, which takes every throw left
    };
    using Links = std::vector<Link>;

    /// The most throws left that fall one by one: at 16 or fewer, a uniform number for each
    /// costs less than the binomials still to come, which are some tens for many dice.
    static constexpr std::int64_t kOneByOne = 16;

    /// The outcome of one throw that falls on `first` or a link after it, each with its own
    /// chance among theirs.
    template <typename Generator>
    std::size_t OneThrowFrom(Links::const_iterator first, Generator& generator) const {
        double u = boost::random::uniform_01<double>()(generator) * first->rest;
        for (auto link = first; link + 1 != chain_.end(); ++link) {
            u -= link->chance;
            if (u < 0.0) return link->outcome;
        }
        return chain_.back().outcome;  // where rounding leaves u past every chance but the last
    }

    /// The outcomes with a chance, the likeliest first: the throws are spent soonest, and the
    /// unlikely outcomes at the end, which most stretches never reach, cost nothing.
    Links chain_;
};

}  // namespace rollwick
