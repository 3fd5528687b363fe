// SPDX-License-Identifier: MIT
// Rollwick: the exact chances of each sum, of throwing it, at most it and at least it, as
// fractions where they are short enough to read.
#pragma once

#include <cstdint>
#include <optional>

#include "stats/exact_distribution.h"
#include "stats/sums.h"

namespace rollwick {

/// The most a short fraction's denominator (and so its numerator) may be: six digits. A
/// fraction that long still reads at a glance, and is the exact count of the ways among the
/// ways of up to seven fair dice; a longer one says no more than its percentage.
inline constexpr std::int64_t kShortFractionLimit = 999'999;

/// numerator / denominator in lowest terms, 0 <= numerator <= denominator; 0 is 0/1.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

/// One probability, exactly.
struct Chance {
    double value = 0.0;  ///< the exact fraction, correctly rounded to a double
    /// The fraction in lowest terms where its denominator is at most kShortFractionLimit; 0 and
    /// 1 always have one, so a chance without it lies strictly between them.
    std::optional<Fraction> fraction;

    friend bool operator==(const Chance&, const Chance&) = default;
};

/// What the dice give a sum s: P(sum = s), P(sum <= s) and P(sum >= s).
struct SumChances {
    Chance exactly;
    Chance atMost;
    Chance atLeast;

    friend bool operator==(const SumChances&, const SumChances&) = default;
};

/// The chances of every sum 1 to kMaxSum of `dice`, worked out in integers from the weights and
/// labels (the weights' total at least 1), as the median is; index 0 is not a sum and stays
/// empty. The doubles agree with ExactDistributionOf(dice).probability to rounding.
SumTable<SumChances> SumChancesOf(const DiceInForce& dice);

}  // namespace rollwick
