// SPDX-License-Identifier: MIT
#include "stats/evidence.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <numbers>

namespace rollwick {

EvidenceAgainst::EvidenceAgainst(const SumTable<double>& probability) {
    for (int s = 1; s <= kMaxSum; ++s) {
        if (!(probability[s] > 0.0)) continue;
        alpha_[s] = kEvidencePriorSize * probability[s];
        logGammaAlpha_[s] = boost::math::lgamma(alpha_[s]);
        logProbability_[s] = std::log(probability[s]);
    }
}

double EvidenceAgainst::log10Of(const SumTable<std::int64_t>& counts) const {
    // Each factor is taken as its logarithm: the gamma functions overflow a double from about
    // 171 throws and P(s)^n underflows long before that.
    double throws = 0.0;
    double logEvidence = 0.0;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == 0) continue;
        if (alpha_[s] == 0.0) return std::numeric_limits<double>::infinity();
        const auto n = static_cast<double>(counts[s]);
        throws += n;
        logEvidence +=
            boost::math::lgamma(alpha_[s] + n) - logGammaAlpha_[s] - n * logProbability_[s];
    }
    if (throws == 0.0) return 0.0;
    logEvidence +=
        boost::math::lgamma(kEvidencePriorSize) - boost::math::lgamma(kEvidencePriorSize + throws);
    return logEvidence / std::numbers::ln10;
}

double Log10EvidenceOf(const SumTable<std::int64_t>& counts, const SumTable<double>& probability) {
    return EvidenceAgainst(probability).log10Of(counts);
}

}  // namespace rollwick
