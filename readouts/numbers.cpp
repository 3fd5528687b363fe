// SPDX-License-Identifier: MIT
#include "readouts/numbers.h"

#include <array>
#include <charconv>
#include <optional>

namespace rollwick {
namespace {

/// std::to_chars ignores the locale, so every number reads the same everywhere: fixed notation
/// with `decimals` places, or the shortest exact form without them.
std::string CharsOf(double value, std::optional<int> decimals) {
    // Room for the longest fixed form of a double with its places; only what to_chars writes is
    // read, so the buffer is left unfilled.
    std::array<char, 400> buffer;
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const auto end = decimals
                         ? std::to_chars(first, last, value, std::chars_format::fixed, *decimals)
                         : std::to_chars(first, last, value);
    return {first, end.ptr};
}

}  // namespace

std::string FixedPlaces(double value, int decimals) {
    return CharsOf(value, decimals);
}

std::string Rounded(double value, int decimals) {
    std::string text = CharsOf(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string ShortestText(double value) {
    return CharsOf(value, std::nullopt);
}

std::string GroupedCount(std::int64_t count) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string RoundedRange(double low, double high, int decimals) {
    return Rounded(low, decimals) + " to " + Rounded(high, decimals);
}

std::string GroupedRounded(double value, int decimals) {
    const std::string rounded = Rounded(value, decimals);
    const std::size_t point = rounded.find('.');
    const std::string whole = rounded.substr(0, point);
    return GroupedCount(std::stoll(whole)) +
           (point == std::string::npos ? "" : rounded.substr(point));
}

std::string Percent(double share, ShareEnds ends) {
    if (!ends.none && share < 0.00005) return "under 0.01%";
    if (!ends.all && share > 0.99995) return "over 99.99%";
    return FixedPlaces(100.0 * share, 2) + "%";
}

std::string PercentFigure(double share, int decimals) {
    return Rounded(100.0 * share, decimals);
}

}  // namespace rollwick
