// SPDX-License-Identifier: MIT
// Rollwick: how far the evidence can at most have risen over a stretch of throws, at some dozens
// of multiplications and a logarithm for each prior size, where reading the evidence itself takes
// a log-gamma for each prior size and sum thrown. Once a bound shows that the evidence at a look
// is below the largest it has reached, an experiment need not read it there: neither its
// largest evidence nor its verdict can change.
#pragma once

#include <cstdint>

#include "stats/sums.h"

namespace rollwick {

/// An upper bound on the rise of the evidence (EvidenceAgainst::log10Of()) against the dice whose
/// sums fall as `probability`, from some counts to those counts and a stretch of throws more.
///
/// Why it holds. For a prior size c, write a_s = alpha_s + n_s, with n_s the counts before, N
/// their throws, m_s the throws added of sum s and M their total. The rise of E_c is
///   ln r_c = sum_s ln[G(a_s + m_s) / G(a_s)] - ln[G(c + N + M) / G(c + N)] - sum_s m_s ln P(s),
/// and E, the average of the E_c, rises by at most the largest r_c. Then:
/// 1. G(a + m) / G(a) = a (a + 1) ... (a + m - 1), and ln is concave, so by Jensen's inequality
///    ln[G(a + m) / G(a)] <= m ln x with x = a + (m - 1) / 2, the mean of the factors.
/// 2. For the same reason each ln(c + N + j), j = 0 to M - 1, lies above the chord from j = 0 to
///    j = M - 1, so ln[G(c + N + M) / G(c + N)] >= M/2 [ln(c + N) + ln(c + N + M - 1)].
/// 3. ln y <= ln T + y / T - 1 for every y, T > 0 (the tangent at T lies above ln), so with
///    y = x_s / P(s), sum_s m_s ln(x_s / P(s)) <= M (ln T - 1) + (c M + S) / T, where
///    S = sum_s m_s (n_s + (m_s - 1) / 2) / P(s), and T = c + S / M makes that M ln(c + S / M).
/// Together: ln r_c <= M/2 ln[(c + S/M)^2 / ((c + N) (c + N + M - 1))]. For counts near their
/// expectation each step gives up only a second-order term, so at a look 1% after the last one
/// the bound lies some quarter of a natural logarithm above the true rise for ten dice; a sum of
/// tiny chance thrown again loosens it, and only costs a reading of the evidence.
class EvidenceRise {
  public:
    /// For P(s) = `probability[s]` (s = 1 to kMaxSum, summing to 1; entry 0 unused).
    explicit EvidenceRise(const SumTable<double>& probability);

    /// At least log10 E(before + added) - log10 E(before), to rounding and then some (a margin
    /// of 10^-12 per throw added covers the rounding of the bound itself); +infinity when `added`
    /// holds a sum with P(s) = 0, which makes the evidence infinite. 0 when nothing is added.
    double log10AtMost(const SumTable<std::int64_t>& before,
                       const SumTable<std::int64_t>& added) const;

  private:
    SumTable<double> inverse_{};  ///< 1 / P(s), or 0 where P(s) = 0
};

/// More than two readings of the evidence (EvidenceAgainst::log10Of() and the readers that read
/// as it does) of counts of up to `throws` throws can stray from the true values by rounding: a
/// reading sums some two hundred terms of up to N ln N, each rounded to a part in 10^16, and
/// Stirling's series errs by under 10^-11 a term. So a reading exceeds the one before by more
/// than EvidenceRise allows only by less than this.
double EvidenceReadingError(std::int64_t throws);

}  // namespace rollwick
