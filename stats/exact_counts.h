// SPDX-License-Identifier: MIT
// Rollwick: the exact integer counts of the sums, shared by the parts of stats/ that decide in
// integers (the median and mode, the fractions of the bars' tips). Included by stats/ sources
// only: it brings Boost's multiprecision integers with it.
#pragma once

#include <array>
#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

#include "stats/exact_distribution.h"
#include "stats/sums.h"

namespace rollwick::exact_counts {

__extension__ typedef unsigned __int128 UInt128;
using UInt192 = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    192, 192, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

/// While W^j stays below this, twice W^j fits in 128 bits.
inline constexpr UInt128 kNarrowLimit = UInt128{1} << 126;

/// The bits that the largest count can need: every count is at most W^n, with n at most
/// kMaxDice and the total weight W at most kMaxWeight for the dice in force, but six times that
/// for dice of the user's own, whose every weight may reach kMaxWeight.
inline constexpr int kWidestCountBits =
    std::bit_width(static_cast<unsigned>(kFaceCount * kMaxWeight)) * kMaxDice;
static_assert(kWidestCountBits < 192, "the wide counts must hold (6 kMaxWeight)^kMaxDice");

/// One die's weight of each value a face can count as, indexed by the value itself (entries
/// below kLowestLabel stay 0).
template <typename Weight>
using WeightByValue = std::array<Weight, kHighestLabel + 1>;

/// One die's weight of each value, from the weights and labels of its faces.
template <typename Weight>
WeightByValue<Weight> ByValue(const std::array<Weight, kFaceCount>& faceWeight,
                              const std::array<std::int16_t, kFaceCount>& labels) {
    WeightByValue<Weight> byValue{};
    for (int k = 0; k < kFaceCount; ++k) byValue[labels[k]] += faceWeight[k];
    return byValue;
}

/// No dice yet: the sum 0, certainly.
template <typename T>
SumTable<T> NoDice() {
    SumTable<T> sums{};
    sums[0] = 1;
    return sums;
}

/// Adds dice `first` to `last` (counted from 1) to `sums`, the distribution of the sum of the
/// dice before them: entry s, of type T, is the total weight of the ways to throw s, out of
/// (total weight)^dice. Each die is convolved into the sum of the dice before it. A wide integer
/// T multiplies fastest by a built-in integer Weight.
template <typename T, typename Weight>
SumTable<T> AddDice(SumTable<T> sums, int first, int last, const WeightByValue<Weight>& byValue) {
    for (int j = first; j <= last; ++j) {
        SumTable<T> next{};
        for (int s = kLowestLabel * j; s <= kHighestLabel * j; ++s) {
            for (int v = kLowestLabel; v <= kHighestLabel && v <= s; ++v) {
                next[s] += sums[s - v] * byValue[v];
            }
        }
        sums = next;
    }
    return sums;
}

/// (total weight)^dice, in the integer type `Count`.
template <typename Count>
Count Ways(std::uint64_t totalWeight, int dice) {
    Count ways = 1;
    for (int j = 0; j < dice; ++j) ways *= totalWeight;
    return ways;
}

/// Calls `use(counts, ways)` with the exact counts of the sums of `dice` (the weights and
/// labels; every weight's total at least 1) and their total W^n, and returns what it returns.
/// The counts are at most W^n, under 2^kWidestCountBits. The dice are added
/// in 128 bits while twice W^j fits there, which holds every common die; only the dice beyond
/// that, at most two, are added in 192 bits, which cost several times as much. `use` takes
/// either width.
template <typename Use>
auto WithExactCounts(const DiceInForce& dice, Use&& use) {
    std::array<std::uint64_t, kFaceCount> weights{};
    std::uint64_t totalWeight = 0;
    for (int k = 0; k < kFaceCount; ++k) {
        weights[k] = static_cast<std::uint64_t>(dice.weights[k]);
        totalWeight += weights[k];
    }
    const auto byValue = ByValue(weights, dice.labels);
    int narrowDice = 0;
    const UInt128 waysBeforeTheLimit = kNarrowLimit / totalWeight;
    for (UInt128 ways = 1; narrowDice < dice.count && ways < waysBeforeTheLimit; ++narrowDice) {
        ways *= totalWeight;
    }

    const SumTable<UInt128> narrow = AddDice(NoDice<UInt128>(), 1, narrowDice, byValue);
    if (narrowDice == dice.count) return use(narrow, Ways<UInt128>(totalWeight, dice.count));
    SumTable<UInt192> wide;
    std::copy(narrow.begin(), narrow.end(), wide.begin());
    return use(AddDice(wide, narrowDice + 1, dice.count, byValue),
               Ways<UInt192>(totalWeight, dice.count));
}

}  // namespace rollwick::exact_counts
