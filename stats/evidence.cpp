// SPDX-License-Identifier: MIT
#include "stats/evidence.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/double_precision.h"

namespace rollwick {
namespace {

// A double's own precision is ample for a sum of some sixty terms, and at a point of the record
// every burst, several times faster than Boost's long double.
double LogGamma(double x) {
    return boost::math::lgamma(x, InDoubles());
}

}  // namespace

EvidenceAgainst::EvidenceAgainst(const SumTable<double>& probability) {
    for (int s = 1; s <= kMaxSum; ++s) {
        if (!(probability[s] > 0.0)) continue;
        alpha_[s] = kEvidencePriorSize * probability[s];
        logGammaAlpha_[s] = LogGamma(alpha_[s]);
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
        logEvidence += LogGamma(alpha_[s] + n) - logGammaAlpha_[s] - n * logProbability_[s];
    }
    if (throws == 0.0) return 0.0;
    logEvidence += LogGamma(kEvidencePriorSize) - LogGamma(kEvidencePriorSize + throws);
    return logEvidence / std::numbers::ln10;
}

RunningEvidence::RunningEvidence(const EvidenceAgainst& against) : against_(&against) {
    for (int s = 1; s <= kMaxSum; ++s) {
        shiftedAlpha_[s] = against.alpha_[s] > 0.0 ? against.alpha_[s] : 1.0;
    }
}

double RunningEvidence::log10Of(const SumTable<std::int64_t>& counts) const {
    double throws = 0.0;
    double logEvidence = logRisingFactorials_;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (counts[s] == 0) continue;
        if (against_->alpha_[s] == 0.0) return std::numeric_limits<double>::infinity();
        const auto n = static_cast<double>(counts[s]);
        throws += n;
        logEvidence -= n * against_->logProbability_[s];
    }
    if (throws == 0.0) return 0.0;
    logEvidence += LogGamma(kEvidencePriorSize) - LogGamma(kEvidencePriorSize + throws);
    return logEvidence / std::numbers::ln10;
}

}  // namespace rollwick
