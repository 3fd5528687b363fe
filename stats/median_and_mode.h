// SPDX-License-Identifier: MIT
// Rollwick: where the middle and the peak of a histogram of sums lie. The thrown counts and the
// exact distribution's counts go through this one rule, so the two can never disagree on ties.
#pragma once

#include <array>

#include "stats/sums.h"

namespace rollwick {

/// The median and the mode of a histogram of the sums 1 to kMaxSum.
struct MedianAndMode {
    double median = 0.0;
    double mode = 0.0;
};

/// `counts[s]` is how often the sum s occurs (index 0 is not a sum and stays 0) and `total` is
/// their sum, at least 1. `Count` is any integer type, built in or multiprecision, wide enough
/// for twice the total.
///
/// Median: i1 is the first sum whose running total reaches half of `total`, and i2 the first
/// from i1 on that passes half; where the running total at i1 is exactly half, the median is
/// their midpoint, otherwise i1. Mode: the midpoint between the lowest and the highest sum that
/// share the largest count, which no throw need have given. The comparisons are made as
/// 2 * running total against `total`, so they stay exact in integers.
template <typename Count>
MedianAndMode MedianAndModeOf(const SumTable<Count>& counts, const Count& total) {
    // Sums 1 and kMaxSum are always taken first; a later equal count does not replace the best of
    // its scan, so the ascending scan keeps the lowest and the descending one the highest.
    int modeLow = 1;
    int modeHigh = kMaxSum;
    for (int s = 2; s <= kMaxSum; ++s) {
        if (counts[s] > counts[modeLow]) modeLow = s;
        const int t = kMaxSum + 1 - s;
        if (counts[t] > counts[modeHigh]) modeHigh = t;
    }

    int i1 = 0;
    Count below = 0;  // the running total up to i1
    while (2 * below < total) below += counts[++i1];
    int i2 = i1;
    Count upTo = below;
    while (2 * upTo <= total) upTo += counts[++i2];
    const double median = 2 * below == total ? (i1 + i2) / 2.0 : i1;
    return {median, (modeLow + modeHigh) / 2.0};
}

}  // namespace rollwick
