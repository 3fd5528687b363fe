// SPDX-License-Identifier: MIT
#include "readouts/bar_tips.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "readouts/exact_readouts.h"
#include "sim/histogram.h"
#include "sim/tested_dice.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

std::string FixedTwoPlaces(double value) {
    std::array<char, 64> buffer{};  // fixed notation of any count the chart can hold
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 2)
                         .ptr;
    return {buffer.data(), end};
}

/// `share` as a percentage to two places; `none` and `all` say whether it is exactly 0 or 1,
/// which a double near either end cannot tell.
std::string Percent(double share, bool none, bool all) {
    if (!none && share < 0.00005) return "under 0.01%";
    if (!all && share > 0.99995) return "over 99.99%";
    return FixedTwoPlaces(100.0 * share) + "%";
}

std::string ChanceText(const Chance& chance) {
    const std::optional<Fraction>& fraction = chance.fraction;
    const bool none = fraction && fraction->numerator == 0;
    const bool all = fraction && fraction->numerator == fraction->denominator;
    std::string text;
    if (none || all) {
        text = none ? "0, " : "1, ";
    } else if (fraction) {
        text = std::to_string(fraction->numerator) + "/" + std::to_string(fraction->denominator) +
               ", ";
    }
    return text + Percent(chance.value, none, all);
}

/// A count that need not be whole, to two places at most, its whole part grouped.
std::string ExpectedCountText(double count) {
    const std::string rounded = Rounded(count, 2);
    const std::size_t point = rounded.find('.');
    const std::string whole = rounded.substr(0, point);
    return GroupedCount(std::stoll(whole)) +
           (point == std::string::npos ? "" : rounded.substr(point));
}

}  // namespace

std::vector<TipPlace> TipPlacesOf(const DiceState& state, const SumTable<SumChances>& chances) {
    std::vector<TipPlace> places;
    for (int s = 1; s <= kHighestLabel * state.diceCount; ++s) {
        if (state.sumCounts[s] == 0 && chances[s].exactly.value == 0.0) continue;
        const SumSlot slot = SlotOf(state.diceCount, s);
        places.push_back({.sum = s,
                          .left = slot.left,
                          .top = kAxisTop,
                          .width = slot.barLeft + slot.barWidth - slot.left,
                          .height = kAxisBottom - kAxisTop});
    }
    return places;
}

std::string BarTipOf(const DiceState& state, const SumTable<SumChances>& chances, int s) {
    const std::int64_t throws = ThrowCount(state.sumCounts);
    const std::int64_t count = state.sumCounts[s];
    const SumChances& chance = chances[s];
    const std::string sum = std::to_string(s);
    const std::string dice = TestedAgainstFairDice(state) ? " for fair dice: " : ": ";

    std::string tip = "Sum " + sum + "\nCount: " + GroupedCount(count);
    if (throws == 0) {
        tip += ", no throws yet";
    } else {
        tip += " of " + GroupedCount(throws) + (throws == 1 ? " throw, " : " throws, ") +
               Percent(static_cast<double>(count) / static_cast<double>(throws), count == 0,
                       count == throws);
    }
    tip += "\nExact probability" + dice + ChanceText(chance.exactly);
    tip += "\nExpected count" + dice +
           ExpectedCountText(static_cast<double>(throws) * chance.exactly.value);
    tip += "\nP(sum \u2264 " + sum + ")" + dice + ChanceText(chance.atMost);
    tip += "\nP(sum \u2265 " + sum + ")" + dice + ChanceText(chance.atLeast);
    return tip;
}

}  // namespace rollwick
