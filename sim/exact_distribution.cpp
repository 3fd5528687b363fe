// SPDX-License-Identifier: MIT
#include "sim/exact_distribution.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>

#include "sim/median_and_mode.h"

namespace rollwick {
namespace {

__extension__ typedef unsigned __int128 UInt128;
using UInt192 = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    192, 192, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

template <typename T>
using SumTable = std::array<T, kMaxSum + 1>;

/// The distribution of the sum of `dice` dice whose face k has the weight `faceWeight[k]` and
/// counts `labels[k]`: entry s, of type T, is the total weight of the ways to throw s, out of
/// (total weight)^dice. Convolves one die into the sum of the dice before it, one die at a time.
/// A wide integer T multiplies fastest by a built-in integer Weight.
template <typename T, typename Weight>
SumTable<T> Convolve(const std::array<Weight, kFaceCount>& faceWeight,
                     const std::array<std::int16_t, kFaceCount>& labels, int dice) {
    std::array<Weight, kFaceCount + 1> byValue{};  // one die's weight of each value 1 to 6
    for (int k = 0; k < kFaceCount; ++k) byValue[labels[k]] += faceWeight[k];

    SumTable<T> sums{};
    sums[0] = 1;  // no dice yet: the sum 0, certainly
    for (int j = 1; j <= dice; ++j) {
        SumTable<T> next{};
        for (int s = j; s <= kFaceCount * j; ++s) {
            for (int v = 1; v <= kFaceCount && v <= s; ++v) next[s] += sums[s - v] * byValue[v];
        }
        sums = next;
    }
    return sums;
}

/// Median and mode from the exact integer counts of the weights, in the integer type `Count`.
template <typename Count>
MedianAndMode ExactMedianAndMode(const DiceInForce& dice, std::int64_t totalWeight) {
    std::array<std::uint64_t, kFaceCount> weights{};
    for (int k = 0; k < kFaceCount; ++k) weights[k] = static_cast<std::uint64_t>(dice.weights[k]);
    Count ways = 1;
    for (int j = 0; j < dice.count; ++j) ways *= static_cast<std::uint64_t>(totalWeight);
    return MedianAndModeOf(Convolve<Count>(weights, dice.labels, dice.count), ways);
}

/// True while twice the (total weight)^dice fits in an unsigned 128-bit integer, with room to
/// spare for the rounding of the logarithm: W^n < 2^126.
bool FitsIn128Bits(std::int64_t totalWeight, int dice) {
    return static_cast<double>(dice) * std::log2(static_cast<double>(totalWeight)) < 126.0;
}

}  // namespace

DiceInForce DiceInForceOf(const DiceState& state) {
    return {state.faceProbs, state.faceWeights, state.faceLabels, state.diceCount};
}

ExactDistribution ExactDistributionOf(const DiceInForce& dice) {
    ExactDistribution exact;
    exact.probability = Convolve<double>(dice.probs, dice.labels, dice.count);

    for (int s = 1; s <= kMaxSum; ++s) exact.mean += s * exact.probability[s];
    // Around the mean, so that the variance is a sum of terms that are never negative.
    for (int s = 1; s <= kMaxSum; ++s) {
        exact.variance += (s - exact.mean) * (s - exact.mean) * exact.probability[s];
    }
    exact.sd = std::sqrt(exact.variance);

    // The counts are at most W^n with W <= 32,767 and n <= 10, under 2^151: 128 bits hold the
    // common dice, whose W^n is smaller, and 192 bits every die the weights allow. The wide
    // integers cost about four times as much, so they serve only where needed.
    std::int64_t totalWeight = 0;
    for (const std::int16_t w : dice.weights) totalWeight += w;
    const MedianAndMode centre = FitsIn128Bits(totalWeight, dice.count)
                                     ? ExactMedianAndMode<UInt128>(dice, totalWeight)
                                     : ExactMedianAndMode<UInt192>(dice, totalWeight);
    exact.median = centre.median;
    exact.mode = centre.mode;
    return exact;
}

}  // namespace rollwick
