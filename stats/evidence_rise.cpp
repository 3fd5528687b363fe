// SPDX-License-Identifier: MIT
#include "stats/evidence_rise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/evidence.h"

namespace rollwick {

EvidenceRise::EvidenceRise(const SumTable<double>& probability) {
    for (int s = 1; s <= kMaxSum; ++s) {
        if (probability[s] > 0.0) inverse_[s] = 1.0 / probability[s];
    }
}

double EvidenceRise::log10AtMost(const SumTable<std::int64_t>& before,
                                 const SumTable<std::int64_t>& added) const {
    double throwsBefore = 0.0;  // N
    double throwsAdded = 0.0;   // M
    double spread = 0.0;        // S = sum_s m_s (n_s + (m_s - 1) / 2) / P(s)
    for (int s = 1; s <= kMaxSum; ++s) {
        const auto n = static_cast<double>(before[s]);
        const auto m = static_cast<double>(added[s]);
        throwsBefore += n;
        if (added[s] == 0) continue;
        if (inverse_[s] == 0.0) return std::numeric_limits<double>::infinity();
        throwsAdded += m;
        spread += m * (n + (m - 1.0) / 2.0) * inverse_[s];
    }
    if (throwsAdded == 0.0) return 0.0;
    double largest = -std::numeric_limits<double>::infinity();
    for (const double c : kEvidencePriorSizes) {
        const double centre = c + spread / throwsAdded;
        const double ratio =
            centre / (c + throwsBefore) * (centre / (c + throwsBefore + throwsAdded - 1.0));
        largest = std::max(largest, throwsAdded / 2.0 * std::log(ratio));
    }
    // The ratio's few roundings of one part in 10^16 each, multiplied by up to M / 2: a margin of
    // 10^-12 a throw is a hundred times that.
    return (largest + 1e-12 * throwsAdded) / std::numbers::ln10;
}

double EvidenceReadingError(std::int64_t throws) {
    // 200 terms x 21 (ln of a billion) x 1.1e-16 is under 5e-13 a throw: 1e-10 is some two
    // hundred times that.
    return 1e-6 + 1e-10 * static_cast<double>(throws);
}

}  // namespace rollwick
