// SPDX-License-Identifier: MIT
// Rollwick: the evidence against the dice tested against, an anytime-valid test of the sums.
// Pearson's p-value holds only at one number of throws fixed in advance; a class that looks
// after every throw and stops at the first p below 5% finds fair dice loaded far more often
// than one time in twenty. The evidence E is a likelihood ratio that stays a nonnegative
// martingale with mean 1 under the dice tested against, so by Ville's inequality it ever
// reaches 1/alpha with a chance of at most alpha, however often it is looked at.
#pragma once

#include <cmath>
#include <cstdint>

#include "stats/significance.h"
#include "stats/sums.h"

namespace rollwick {

/// The size c of the Dirichlet prior, alpha_s = c * P(s), that the evidence mixes over. A small
/// c lets the mixture move quickly towards the throws but pays for every sum it spreads over; a
/// large c keeps it close to P(s), which costs the early throws and pays back only late. In 200
/// seeded runs each of one, two and ten dice loaded 2:1:1:1:1:1 or 1:1:1:1:1:3 against fair
/// ones, tried with c from 1 to 1000, the median number of throws to reach 20 to 1 was least at
/// c = 30 or 100 for every one of the six (two dice 2:1:1:1:1:1: about 150 throws, against 250
/// at c = 10 or 1000), and log10 E after 10,000 throws was within 1% of its best at 30; 30 also
/// spends less on the many sums of ten dice that a run never throws.
inline constexpr double kEvidencePriorSize = 30.0;

/// The evidence at which the dice tested against are rejected at the test's level: 1/alpha,
/// 20 to 1 at the 5% level. Ville's inequality gives the level whenever the run is stopped.
inline constexpr double kEvidenceToReject = 1.0 / kTestLevel;

/// The parts of the evidence that depend on the dice tested against alone, formed once for
/// those dice so that the evidence of each count costs one log-gamma per thrown sum.
class EvidenceAgainst {
  public:
    /// For P(s) = `probability[s]` (s = 1 to kMaxSum, summing to 1; entry 0 unused).
    explicit EvidenceAgainst(const SumTable<double>& probability);
    EvidenceAgainst() : EvidenceAgainst(SumTable<double>{}) {}

    /// log10 E of `counts` (throws per sum, index 0 unused), E the Dirichlet-multinomial
    /// mixture over the sums with P(s) > 0 against P itself:
    ///   E = G(c) / G(c + N) * prod G(alpha_s + n_s) / G(alpha_s) / prod P(s)^n_s,
    /// G the gamma function, alpha_s = c * P(s), c = kEvidencePriorSize, N the throws. 0 with
    /// no throws (E = 1); +infinity when a sum with P(s) = 0 has been thrown, which no number
    /// of throws of these dice could give.
    double log10Of(const SumTable<std::int64_t>& counts) const;

  private:
    friend class RunningEvidence;

    SumTable<double> alpha_{};
    SumTable<double> logGammaAlpha_{};
    SumTable<double> logProbability_{};
};

/// The evidence of one run, kept up throw by throw for a run read at very many counts (each
/// experiment of many is read at every checkpoint of the record). G(a + n) / G(a) is
/// a (a + 1) ... (a + n - 1), so each throw adds one logarithm, and a reading costs one log-gamma
/// in all, where EvidenceAgainst::log10Of() takes one for each sum thrown. Reads as log10Of()
/// does, to rounding.
class RunningEvidence {
  public:
    /// Against the dice of `against`, which must outlive it; no throws yet.
    explicit RunningEvidence(const EvidenceAgainst& against);

    /// Takes in one throw of the sum `s` (1 to kMaxSum), thrown `before` times until this throw.
    void add(int s, std::int64_t before) {
        logRisingFactorials_ += std::log(shiftedAlpha_[s] + static_cast<double>(before));
    }

    /// log10 E of `counts`, which must be the counts of the throws taken in: as
    /// EvidenceAgainst::log10Of(counts).
    double log10Of(const SumTable<std::int64_t>& counts) const;

  private:
    const EvidenceAgainst* against_;
    /// alpha_s, or 1 where P(s) = 0: a throw of such a sum makes the evidence infinite however
    /// its logarithm is counted, and 1 keeps the sum of logarithms finite.
    SumTable<double> shiftedAlpha_{};
    double logRisingFactorials_ = 0.0;  ///< sum over the sums of ln G(a + n) - ln G(a)
};

}  // namespace rollwick
