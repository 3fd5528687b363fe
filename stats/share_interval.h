// SPDX-License-Identifier: MIT
// Rollwick: how sure a share counted over repeated experiments is: the exact (Clopper-Pearson)
// interval of a binomial chance.
#pragma once

#include <cstdint>

namespace rollwick {

/// A range of chances, from `low` to `high` (0 <= low <= high <= 1).
struct ShareInterval {
    double low = 0.0;
    double high = 1.0;

    friend bool operator==(const ShareInterval&, const ShareInterval&) = default;
};

/// The Clopper-Pearson interval at `confidence` (0 < confidence < 1) of the chance behind
/// `successes` of `trials` (0 <= successes <= trials, trials at least 1): each bound leaves at
/// most (1 - confidence) / 2 of the binomial's tail beyond the count. 0 as the low bound with no
/// successes, 1 as the high bound with no failures.
ShareInterval ShareIntervalOf(std::int64_t successes, std::int64_t trials, double confidence);

/// Whether `share` lies within `interval`, bounds included.
constexpr bool Within(const ShareInterval& interval, double share) {
    return interval.low <= share && share <= interval.high;
}

}  // namespace rollwick
