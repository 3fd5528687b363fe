// SPDX-License-Identifier: MIT
#include "stats/sum_chances.h"

#include <utility>

#include "stats/exact_counts.h"

namespace rollwick {
namespace {

using exact_counts::UInt128;
using exact_counts::UInt192;

double ToDouble(const UInt128& value) {
    return static_cast<double>(value);
}

double ToDouble(const UInt192& value) {
    return value.convert_to<double>();
}

/// Binary, since a shift and a subtraction cost a wide integer far less than a division.
template <typename Count>
Count GreatestCommonDivisor(Count a, Count b) {
    if (a == 0) return b;
    if (b == 0) return a;
    unsigned twos = 0;
    while (((a | b) & 1) == 0) {
        a >>= 1;
        b >>= 1;
        ++twos;
    }
    while ((a & 1) == 0) a >>= 1;
    while (b != 0) {
        while ((b & 1) == 0) b >>= 1;
        if (a > b) std::swap(a, b);
        b -= a;
    }
    return a << twos;
}

template <typename Count>
Chance ChanceOf(const Count& count, const Count& ways) {
    Chance chance;
    // The quotient of the two correctly rounded doubles is within two roundings of the fraction,
    // far below what the percentages show.
    chance.value = ToDouble(count) / ToDouble(ways);
    const Count common = GreatestCommonDivisor(count, ways);
    const Count denominator = ways / common;
    if (denominator <= Count(kShortFractionLimit)) {
        chance.fraction = Fraction{static_cast<std::int64_t>(count / common),
                                   static_cast<std::int64_t>(denominator)};
    }
    return chance;
}

template <typename Count>
SumTable<SumChances> ChancesOf(const SumTable<Count>& counts, const Count& ways) {
    SumTable<SumChances> chances{};
    Count below = 0;  // the ways to throw less than s
    for (int s = 1; s <= kMaxSum; ++s) {
        chances[s].exactly = ChanceOf(counts[s], ways);
        chances[s].atLeast = ChanceOf(Count(ways - below), ways);
        below += counts[s];
        chances[s].atMost = ChanceOf(below, ways);
    }
    return chances;
}

}  // namespace

SumTable<SumChances> SumChancesOf(const DiceInForce& dice) {
    return exact_counts::WithExactCounts(
        dice, [](const auto& counts, const auto& ways) { return ChancesOf(counts, ways); });
}

}  // namespace rollwick
