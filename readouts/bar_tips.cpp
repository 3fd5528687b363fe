// SPDX-License-Identifier: MIT
#include "readouts/bar_tips.h"

#include <cstdint>

#include "readouts/numbers.h"
#include "readouts/words.h"
#include "sim/histogram.h"
#include "sim/tested_dice.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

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
    return text + Percent(chance.value, {.none = none, .all = all});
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
    const TestAgainst against = TestedAgainstOf(state);
    const std::string dice = against == TestAgainst::DiceInForce
                                 ? std::string(": ")
                                 : " for " + std::string(TestedDiceName(against)) + ": ";

    std::string tip = "Sum " + sum + "\nCount: " + GroupedCount(count);
    if (throws == 0) {
        tip += ", no throws yet";
    } else {
        tip += " of " + Counted(throws, "throw", "throws") + ", " +
               Percent(static_cast<double>(count) / static_cast<double>(throws),
                       {.none = count == 0, .all = count == throws});
    }
    tip += "\nExact probability" + dice + ChanceText(chance.exactly);
    tip += "\nExpected count" + dice +
           GroupedRounded(static_cast<double>(throws) * chance.exactly.value, 2);
    tip += "\nP(sum \u2264 " + sum + ")" + dice + ChanceText(chance.atMost);
    tip += "\nP(sum \u2265 " + sum + ")" + dice + ChanceText(chance.atLeast);
    return tip;
}

}  // namespace rollwick
