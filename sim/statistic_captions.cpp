// SPDX-License-Identifier: MIT
#include "sim/statistic_captions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "stats/statistic_table.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

/// `x` rounded half upwards to `decimals` places.
double RoundTo(double x, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return std::floor(x * scale + 0.5) / scale;
}

}  // namespace

void UpdateStatistics(DiceState& state) {
    const SumStatistics stats = StatisticsOf(state.sumCounts);
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const StatisticRow& row = kStatistics[i];
        state.controls.lblStatistics[i] =
            row.caption + StatisticText(RoundTo(stats.*row.thrown, row.decimals));
    }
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
