// SPDX-License-Identifier: MIT
// Rollwick: the evidence against the dice tested against, an anytime-valid test of the sums.
// Pearson's p-value holds only at one number of throws fixed in advance; a class that looks
// after every throw and stops at the first p below 5% finds fair dice loaded far more often
// than one time in twenty. The evidence E is a likelihood ratio that stays a nonnegative
// martingale with mean 1 under the dice tested against, so by Ville's inequality it ever
// reaches 1/alpha with a chance of at most alpha, however often it is looked at.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "stats/significance.h"
#include "stats/sums.h"

namespace rollwick {

/// The sizes c of the Dirichlet priors, alpha_s = c * P(s), whose mixtures the evidence
/// averages. A small c lets a mixture move quickly towards the throws but pays for every sum it
/// spreads over; a large c keeps it close to P(s), which costs the early throws and pays back
/// only late, so one size finds either heavy loads early or slight loads late, never both. Each
/// mixture is a test martingale of the same dice, so their average is one too, and it is never
/// below a third of the best of them. Chosen from 2,000 simulated runs a case, looked at at the
/// checkpoints of the record, with sizes from 1 to 1,000,000 tried alone and in sets of two to six:
/// 30 and 100 find two dice loaded 2:1:1:1:1:1 by 151 throws in 57% and 67% of runs alone, where
/// 3,000 finds them in none; 3,000 finds ten dice loaded 11:10:10:10:10:10 by 4,084 throws in 52%,
/// where 30 finds them in 4%. The three together find the first in 57% and the second in 40%,
/// no set did better on both, and fair dice stay below 5% to 10,000 throws.
inline constexpr std::array<double, 3> kEvidencePriorSizes{30.0, 100.0, 3'000.0};

/// The evidence at which the dice tested against are rejected at the test's level: 1/alpha,
/// 20 to 1 at the 5% level. Ville's inequality gives the level whenever the run is stopped.
inline constexpr double kEvidenceToReject = 1.0 / kTestLevel;

/// The parts of the evidence that depend on the dice tested against alone, formed once for
/// those dice so that the evidence of each count costs one log-gamma per prior size and thrown
/// sum.
class EvidenceAgainst {
  public:
    /// For P(s) = `probability[s]` (s = 1 to kMaxSum, summing to 1; entry 0 unused).
    explicit EvidenceAgainst(const SumTable<double>& probability);
    EvidenceAgainst() : EvidenceAgainst(SumTable<double>{}) {}

    /// log10 E of `counts` (throws per sum, index 0 unused), E the average over the prior
    /// sizes c of kEvidencePriorSizes of the Dirichlet-multinomial mixture over the sums with
    /// P(s) > 0 against P itself:
    ///   E_c = G(c) / G(c + N) * prod G(alpha_s + n_s) / G(alpha_s) / prod P(s)^n_s,
    /// G the gamma function, alpha_s = c * P(s), N the throws. 0 with no throws (E = 1);
    /// +infinity when a sum with P(s) = 0 has been thrown, which no number of throws of these
    /// dice could give.
    double log10Of(const SumTable<std::int64_t>& counts) const;

    /// ln G(alpha_s + n) - ln G(alpha_s) for the prior size kEvidencePriorSizes[k], the term
    /// that sum `s` thrown `n` (at least 1) times adds to ln E_c.
    double termOf(std::size_t k, int s, std::int64_t n) const;

  private:
    friend class RunningEvidence;
    friend class GrowingCountsEvidence;

    /// log10Of(counts) with the term of each prior size k and sum s thrown taken as
    /// termOf(k, s), in the order of the sums.
    template <typename TermOf>
    double log10Of(const SumTable<std::int64_t>& counts, TermOf termOf) const;

    static constexpr std::size_t kSizes = kEvidencePriorSizes.size();
    std::array<SumTable<double>, kSizes> alpha_{};
    std::array<SumTable<double>, kSizes> logGammaAlpha_{};
    std::array<double, kSizes> logGammaSize_{};  ///< ln G(c) of each prior size
    SumTable<double> logProbability_{};
};

/// The evidence of one run read at counts that only grow, a stretch of many throws at a time
/// (the looks of an experiment once its stretches are long). The terms of the sums whose counts
/// have not moved since the last reading, some quarter of them for ten dice, are kept rather
/// than formed again, so a reading costs a log-gamma for each prior size and sum thrown since the
/// last. Reads exactly as EvidenceAgainst::log10Of() does.
class GrowingCountsEvidence {
  public:
    /// Against the dice of `against`, which must outlive it; nothing read yet.
    explicit GrowingCountsEvidence(const EvidenceAgainst& against) : against_(&against) {}

    /// log10 E of `counts`, which must be at least the counts of the last reading, sum by sum.
    double log10Of(const SumTable<std::int64_t>& counts);

  private:
    static constexpr std::size_t kSizes = EvidenceAgainst::kSizes;

    const EvidenceAgainst* against_;
    SumTable<std::int64_t> countsRead_{};           ///< the counts of the last reading
    std::array<SumTable<double>, kSizes> terms_{};  ///< termOf() of each, 0 for none thrown
};

/// The evidence of one run, kept up throw by throw for a run read at very many counts (each
/// experiment of many is read at every checkpoint of the record). G(a + n) / G(a) is
/// a (a + 1) ... (a + n - 1), so each throw multiplies each prior size's product by one factor,
/// kept as a double and a power of two apart so that it neither overflows nor underflows; a
/// reading costs one logarithm and one log-gamma for each prior size, where
/// EvidenceAgainst::log10Of() takes one log-gamma for each prior size and sum thrown. Reads as
/// log10Of() does, to rounding.
class RunningEvidence {
  public:
    /// Against the dice of `against`, which must outlive it; no throws yet.
    explicit RunningEvidence(const EvidenceAgainst& against);

    /// Takes in one throw of the sum `s` (1 to kMaxSum), thrown `before` times until this throw.
    void add(int s, std::int64_t before) {
        for (std::size_t k = 0; k < kSizes; ++k) {
            product_[k] *= (shiftedAlpha_[k][s] + static_cast<double>(before)) * inverse_[s];
            // Each factor lies between 1 and about 2^220 (1 / P(s) below 2^175 for ten dice
            // whose lightest face has 1 in 163,836, the counts below 2^45), so a product taken
            // back below 2^500 whenever it passes it never leaves a double's range.
            if (product_[k] > kRescaleAbove) Rescale(k);
        }
    }

    /// log10 E of `counts`, which must be the counts of the throws taken in: as
    /// EvidenceAgainst::log10Of(counts).
    double log10Of(const SumTable<std::int64_t>& counts) const;

  private:
    static constexpr std::size_t kSizes = EvidenceAgainst::kSizes;
    static constexpr double kRescaleAbove = 0x1p500;

    void Rescale(std::size_t k);

    const EvidenceAgainst* against_;
    /// alpha_s, or 1 where P(s) = 0: a throw of such a sum makes the evidence infinite however
    /// its factors are counted, and 1 keeps the product finite.
    std::array<SumTable<double>, kSizes> shiftedAlpha_{};
    SumTable<double> inverse_{};  ///< 1 / P(s), or 1 where P(s) = 0
    /// prod over the throws of (alpha_s + n_s) / P(s), for each prior size, as
    /// product_[k] * 2^exponent_[k]
    std::array<double, kSizes> product_{};
    std::array<std::int64_t, kSizes> exponent_{};
};

}  // namespace rollwick
