// SPDX-License-Identifier: MIT
#include "stats/evidence.h"

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/double_precision.h"

namespace rollwick {
namespace {

// A double's own precision is ample for a sum of some sixty terms, and at a point of the record
// every burst, several times faster than Boost's long double. From 8 on, where the counts of all
// but the first throws lie, Stirling's series to its x^-7 term, whose error is below that of the
// next term, 1 / (1188 x^9), under 1e-11: one logarithm, some three times faster than Boost's,
// which an experiment read at every look of a run of a million throws of ten dice would spend
// on 150,000 log-gammas.
// The few arguments below 8 go to Boost out of line, so that the series inlines into the loops
// over the sums that read the evidence.
[[gnu::noinline]] double SmallLogGamma(double x) {
    return boost::math::lgamma(x, InDoubles());
}

inline double LogGamma(double x) {
    if (x < 8.0) return SmallLogGamma(x);
    const double inverse = 1.0 / x;
    const double square = inverse * inverse;
    const double series =
        inverse * (1.0 / 12 - square * (1.0 / 360 - square * (1.0 / 1260 - square / 1680)));
    constexpr double kHalfLogTwoPi = 0.91893853320467274178;
    return (x - 0.5) * std::log(x) - x + kHalfLogTwoPi + series;
}

/// log10 of the average of e^logs[k], taken from the largest so that none overflows.
template <std::size_t Sizes>
double Log10OfAverage(const std::array<double, Sizes>& logs) {
    const double largest = *std::max_element(logs.begin(), logs.end());
    if (std::isinf(largest)) return largest;
    double sum = 0.0;
    for (const double log : logs) sum += std::exp(log - largest);
    return (largest + std::log(sum / static_cast<double>(Sizes))) / std::numbers::ln10;
}

/// The throws of `counts`, or +infinity when one of them is of a sum whose `alpha` is 0: a sum
/// the dice tested against cannot throw.
double ThrowsOf(const SumTable<std::int64_t>& counts, const SumTable<double>& alpha) {
    double throws = 0.0;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == 0) continue;
        if (alpha[s] == 0.0) return std::numeric_limits<double>::infinity();
        throws += static_cast<double>(counts[s]);
    }
    return throws;
}

}  // namespace

EvidenceAgainst::EvidenceAgainst(const SumTable<double>& probability) {
    for (std::size_t k = 0; k < kSizes; ++k) logGammaSize_[k] = LogGamma(kEvidencePriorSizes[k]);
    for (int s = 1; s <= kMaxSum; ++s) {
        if (!(probability[s] > 0.0)) continue;
        logProbability_[s] = std::log(probability[s]);
        for (std::size_t k = 0; k < kSizes; ++k) {
            alpha_[k][s] = kEvidencePriorSizes[k] * probability[s];
            logGammaAlpha_[k][s] = LogGamma(alpha_[k][s]);
        }
    }
}

double EvidenceAgainst::termOf(std::size_t k, int s, std::int64_t n) const {
    return LogGamma(alpha_[k][s] + static_cast<double>(n)) - logGammaAlpha_[k][s];
}

double EvidenceAgainst::log10Of(const SumTable<std::int64_t>& counts) const {
    return log10Of(counts, [&](std::size_t k, int s) { return termOf(k, s, counts[s]); });
}

template <typename TermOf>
double EvidenceAgainst::log10Of(const SumTable<std::int64_t>& counts, TermOf termOf) const {
    // Each factor is taken as its logarithm: the gamma functions overflow a double from about
    // 171 throws and P(s)^n underflows long before that.
    const double throws = ThrowsOf(counts, alpha_[0]);
    if (throws == 0.0 || std::isinf(throws)) return throws;
    double logLikelihood = 0.0;  // ln prod P(s)^n_s
    for (int s = 1; s <= kMaxSum; ++s) {
        logLikelihood += static_cast<double>(counts[s]) * logProbability_[s];
    }
    std::array<double, kSizes> logEvidence{};
    for (std::size_t k = 0; k < kSizes; ++k) {
        const double c = kEvidencePriorSizes[k];
        logEvidence[k] = logGammaSize_[k] - LogGamma(c + throws) - logLikelihood;
    }
    // The prior sizes' sums are independent, so each sum's terms for all three are taken
    // together, which lets their log-gammas overlap rather than wait for each other's sum; each
    // size still adds its terms in the order of the sums.
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == 0) continue;
        for (std::size_t k = 0; k < kSizes; ++k) logEvidence[k] += termOf(k, s);
    }
    return Log10OfAverage(logEvidence);
}

double GrowingCountsEvidence::log10Of(const SumTable<std::int64_t>& counts) {
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == countsRead_[s]) continue;
        countsRead_[s] = counts[s];
        // A sum the dice tested against cannot throw makes the evidence infinite before any
        // term is read, so its term is never formed.
        if (against_->alpha_[0][s] == 0.0) continue;
        for (std::size_t k = 0; k < kSizes; ++k) terms_[k][s] = against_->termOf(k, s, counts[s]);
    }
    return against_->log10Of(counts, [&](std::size_t k, int s) { return terms_[k][s]; });
}

RunningEvidence::RunningEvidence(const EvidenceAgainst& against) : against_(&against) {
    product_.fill(1.0);
    for (int s = 1; s <= kMaxSum; ++s) {
        const bool possible = against.alpha_[0][s] > 0.0;
        inverse_[s] = possible ? std::exp(-against.logProbability_[s]) : 1.0;
        for (std::size_t k = 0; k < kSizes; ++k) {
            shiftedAlpha_[k][s] = possible ? against.alpha_[k][s] : 1.0;
        }
    }
}

void RunningEvidence::Rescale(std::size_t k) {
    int exponent = 0;
    product_[k] = std::frexp(product_[k], &exponent);
    exponent_[k] += exponent;
}

double RunningEvidence::log10Of(const SumTable<std::int64_t>& counts) const {
    const double throws = ThrowsOf(counts, against_->alpha_[0]);
    if (throws == 0.0 || std::isinf(throws)) return throws;
    std::array<double, kSizes> logEvidence{};
    for (std::size_t k = 0; k < kSizes; ++k) {
        const double c = kEvidencePriorSizes[k];
        logEvidence[k] = std::log(product_[k]) +
                         static_cast<double>(exponent_[k]) * std::numbers::ln2 +
                         against_->logGammaSize_[k] - LogGamma(c + throws);
    }
    return Log10OfAverage(logEvidence);
}

}  // namespace rollwick
