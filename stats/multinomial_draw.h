// SPDX-License-Identifier: MIT
// Rollwick: many throws drawn at once as the counts of their outcomes. Throws that are
// independent and alike fall on the outcomes as one multinomial draw, so a stretch of a million
// throws between two looks costs what a handful of binomial draws cost, not a million throws.
// The multinomial is drawn as a chain of binomials: the first outcome takes Binomial(n, p1) of
// the n throws, the next Binomial(n - n1, p2 / (1 - p1)) of the rest, and so on, which gives the
// counts exactly the multinomial's joint law. Each binomial comes from Boost.Random's exact
// sampler (inversion for small means, Hormann's BTRD above), so nothing is approximated. Once only
// a few throws are left for the rest of the chain, each of them falls on one of its outcomes by
// one random number, through Walker's alias table of those outcomes: a throw then costs one
// multiplication and one comparison, far less than a binomial for every outcome still to come,
// and the counts have the same law.
#pragma once

#include <array>
#include <boost/random/binomial_distribution.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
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
    /// generator of 64 bits (pcg64, std::mt19937_64...). The counts added come to `throws`
    /// exactly.
    template <typename Generator>
    void addTo(std::span<std::int64_t> counts, std::int64_t throws, Generator& generator) const {
        static_assert(Generator::min() == 0 &&
                      Generator::max() == std::numeric_limits<std::uint64_t>::max());
        std::int64_t left = throws;
        for (auto link = chain_.begin(); link != chain_.end() && left > 0; ++link) {
            if (link->share >= 1.0) {
                counts[link->outcome] += left;
                return;
            }
            const auto outcomesLeft = static_cast<std::int64_t>(chain_.end() - link);
            if (left <= kOneByOne + kOneByOnePerOutcome * outcomesLeft) {
                for (; left > 0; --left) ++counts[OneThrowFrom(*link, outcomesLeft, generator())];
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
        double chance;        ///< its own chance
        double rest;          ///< the chance of it and of every link after it
        double share;         ///< chance / rest; 1 for the last link, which takes every throw left
        std::size_t aliases;  ///< where the alias table of it and the links after it begins
    };

    /// A column of an alias table of k outcomes: a throw that picks the column, one in k, falls
    /// on its own outcome, `outcome[0]`, with the chance threshold / 2^64, and otherwise on its
    /// alias, `outcome[1]`.
    struct AliasColumn {
        std::uint64_t threshold;
        std::array<std::uint32_t, 2> outcome;
    };

    /// Throws left fall one by one once there are at most kOneByOne and kOneByOnePerOutcome for
    /// each outcome still to come: a throw by the alias table costs some 6 ns, a binomial some 50,
    /// and the binomials still to come are about one for each of those outcomes. (For ten dice,
    /// stretches from 20 to 10,000 throws cost 25% to 80% less than with a uniform number a throw
    /// and a search of the chances, which took the throws one by one only from 16 on.)
    static constexpr std::int64_t kOneByOne = 16;
    static constexpr std::int64_t kOneByOnePerOutcome = 2;

    /// Adds the alias table of the outcomes of `chain_` from `first` on, each with its chance
    /// among theirs, to `aliases_` (Vose's way of forming Walker's table).
    void AddAliasTable(std::size_t first);

    /// The outcome of one throw that falls on `first` or one of the `outcomes` - 1 links after
    /// it, each with its own chance among theirs, by the 64 random bits `bits`: bits * outcomes
    /// is the column in its high 64 bits and, in its low ones, a uniform number to compare with
    /// the column's threshold.
    std::size_t OneThrowFrom(const Link& first, std::int64_t outcomes, std::uint64_t bits) const {
        __extension__ using Wide = unsigned __int128;
        const Wide scaled = static_cast<Wide>(bits) * static_cast<Wide>(outcomes);
        const AliasColumn& column =
            aliases_[first.aliases + static_cast<std::size_t>(scaled >> 64)];
        // The outcome is looked up rather than branched to: a column's two outcomes are often
        // about as likely, and a branch the processor guesses wrong at every other throw made a
        // throw cost 7 ns rather than 4.6.
        return column.outcome[static_cast<std::uint64_t>(scaled) >= column.threshold ? 1 : 0];
    }

    /// The outcomes with a chance, the likeliest first: the throws are spent soonest, and the
    /// unlikely outcomes at the end, which most stretches never reach, cost nothing.
    std::vector<Link> chain_;
    /// The alias tables of every tail of the chain, one after another.
    std::vector<AliasColumn> aliases_;
};

}  // namespace rollwick
