// SPDX-License-Identifier: MIT
#include "sim/statistics.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sim/median_and_mode.h"

namespace rollwick {
namespace {

__extension__ typedef __int128 Int128;

double RoundTo2(double x) {
    return std::floor(x * 100 + 0.5) / 100;
}
double RoundTo1(double x) {
    return std::floor(x * 10 + 0.5) / 10;
}

}  // namespace

std::int64_t ThrowCount(const std::array<std::int64_t, kMaxSum + 1>& counts) {
    std::int64_t throws = 0;
    for (const std::int64_t count : counts) throws += count;
    return throws;
}

// Counts and the sums of s and s * s stay in integers, so every statistic is exact however
// many throws there are, as long as the sum of s * s * count fits in 64 bits (totals up to
// 2^51 throws, over a century flat out).
SumStatistics StatisticsOf(const std::array<std::int64_t, kMaxSum + 1>& counts) {
    const std::int64_t n = ThrowCount(counts);
    std::int64_t s1 = 0;
    std::int64_t s2 = 0;
    for (int s = 1; s <= kMaxSum; ++s) {
        s1 += s * counts[s];
        s2 += counts[s] * s * s;
    }
    if (n < 1) return {};

    SumStatistics result;
    const MedianAndMode centre = MedianAndModeOf(counts, n);
    result.median = centre.median;
    result.mode = centre.mode;
    result.mean = static_cast<double>(s1) / static_cast<double>(n);
    // meanSq - mean * mean, taken over the common denominator N * N in 128-bit integers. The
    // numerator N * S2 - S1 * S1 is N times the sum of count * (s - mean)^2, never negative, so
    // the square root below always has a real answer; in doubles the two nearly equal terms
    // could cancel to a small negative number.
    const Int128 numerator = Int128{n} * s2 - Int128{s1} * s1;
    const Int128 denominator = Int128{n} * n;
    result.variance = static_cast<double>(numerator) / static_cast<double>(denominator);
    result.sd = std::sqrt(result.variance);
    return result;
}

void UpdateStatistics(DiceState& state) {
    const SumStatistics stats = StatisticsOf(state.sumCounts);
    Controls& c = state.controls;
    c.lblVariance = "Variance = " + StatisticText(RoundTo2(stats.variance));
    c.lblStdDev = "StdDev = " + StatisticText(RoundTo2(stats.sd));
    c.lblMode = "Mode = " + StatisticText(RoundTo1(stats.mode));
    c.lblMean = "Mean = " + StatisticText(RoundTo1(stats.mean));
    c.lblMedian = "Median = " + StatisticText(RoundTo1(stats.median));
}

// std::to_chars ignores every locale. Its scientific form with 14 digits after the point gives
// the 15 significant digits correctly rounded, which are then placed around the decimal point
// by the exponent.
std::string StatisticText(double value) {
    constexpr int kDigits = 15;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific, kDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));

    // text is "d.ddddddddddddddde[+-]xx".
    const std::size_t e = text.find('e');
    std::string digits;
    digits += text[0];
    digits += text.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(text.data() + e + 1);

    std::string out(1, value < 0 ? '-' : ' ');
    const int before = exponent + 1;  // digits before the point
    const int count = static_cast<int>(digits.size());
    if (before <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-before), '0');
        out += digits;
    } else if (before >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(before - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(before));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(before));
    }
    return out;
}

}  // namespace rollwick
