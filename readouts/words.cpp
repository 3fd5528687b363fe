// SPDX-License-Identifier: MIT
#include "readouts/words.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "readouts/numbers.h"
#include "sim/dice_count.h"
#include "stats/significance.h"
#include "stats/throws_needed.h"

namespace rollwick {

// Builds the shared phrases from small pieces: counts get their nouns here, and the longer
// sentences about tests and throws needed are put together from those counts, rounded figures and
// fixed names. Nothing is stored, so each text depends only on its arguments and on constants. The
// noun is chosen by comparing the written figure with "1", so "1.5" and "0" both take the plural.
std::string WithNoun(const std::string& number, std::string_view one, std::string_view many) {
    return number + " " + std::string(number == "1" ? one : many);
}

std::string_view NounFor(std::int64_t count, std::string_view one, std::string_view many) {
    return count == 1 ? one : many;
}

std::string Counted(std::int64_t count, std::string_view one, std::string_view many) {
    return WithNoun(GroupedCount(count), one, many);
}

std::string ListOf(const std::vector<std::string>& items, std::string_view conjunction) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The conjunction goes before the last item only and replaces the comma there: two items
        // give "a and b", three "a, b and c".
        if (i > 0) text += i + 1 == items.size() ? " " + std::string(conjunction) + " " : ", ";
        text += items[i];
    }
    return text;
}

std::string DiceChoicesText() {
    std::vector<std::string> runs;
    for (std::size_t first = 0; first < kDiceOfChoice.size();) {
        std::size_t last = first;
        // Extends the run while the next choice is exactly one more. For 1, 2, 3, 4, 5, 6, 8, 10
        // the first run ends at 6, and 8 and 10 each stand alone.
        while (last + 1 < kDiceOfChoice.size() &&
               kDiceOfChoice[last + 1] == kDiceOfChoice[last] + 1) {
            ++last;
        }
        if (last - first >= 2) {  // three or more in a row read as their ends
            runs.push_back(std::to_string(kDiceOfChoice[first]) + " to " +
                           std::to_string(kDiceOfChoice[last]));
        } else {
            for (std::size_t i = first; i <= last; ++i) {
                runs.push_back(std::to_string(kDiceOfChoice[i]));
            }
        }
        first = last + 1;
    }
    return ListOf(runs, "or");
}

std::string DiceName(int diceCount) {
    // The position found here is also the index into choiceNames, so diceCount has to be one of
    // kDiceOfChoice.
    const auto* choice = std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), diceCount);
    std::string name(choiceNames[static_cast<std::size_t>(choice - kDiceOfChoice.begin())]);
    // tolower() takes only values of unsigned char or EOF, hence the parameter's type.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string_view TestedDiceName(TestAgainst against) {
    switch (against) {
        case TestAgainst::FairDice:
            return kFairDice;
        case TestAgainst::OwnDice:
            return kDiceYouGave;
        case TestAgainst::DiceInForce:
            break;
    }
    return kTheseDice;
}

std::string_view ToTellFromName(TestAgainst against) {
    return against == TestAgainst::OwnDice ? kDiceYouGave : kFairOnes;
}

std::string LevelText() {
    return Rounded(100 * kTestLevel, 2) + "% level";
}

std::string PowerAndLevelText() {
    return std::to_string(std::lround(kPowerWanted * 10)) + " times in 10 at the " + LevelText();
}

std::string ChiSquareText(const GoodnessOfFit& fit) {
    // A smaller value such as 0.00004 would round to zero at four places, so it is given as a
    // bound.
    const std::string p = fit.pValue < 0.0001 ? "p < 0.0001" : "p = " + Rounded(fit.pValue, 4);
    return "chi-square " + Rounded(fit.chiSquare, 2) + " on " +
           Counted(fit.degreesOfFreedom, "degree of freedom", "degrees of freedom") + ", " + p;
}

std::int64_t AboutThrows(std::int64_t throws) {
    // Finds the power of ten that leaves at most two digits, then rounds up to a multiple of it:
    // 1234 gives step 100 and (1234 + 99) / 100 = 13, so 1300. Below 100 the step stays 1 and the
    // number is unchanged.
    std::int64_t step = 1;
    while (throws / step >= 100) step *= 10;
    return (throws + step - 1) / step * step;
}

std::string ThrowsNeededSentence(const std::optional<std::int64_t>& needed,
                                 std::string_view subject, std::string_view from) {
    // Each head ends in the verb that agrees with it, "throws tell" or "No number ... tells", so
    // the rest of the sentence serves both.
    const std::string head =
        needed ? "About " + GroupedCount(AboutThrows(*needed)) + " throws tell "
               : "No number of throws up to " + GroupedCount(kMostThrowsNeeded) + " tells ";
    return head + std::string(subject) + " from " + std::string(from) + " " + PowerAndLevelText() +
           ".";
}

std::string ShareAndIntervalText(double share, double low, double high) {
    return PercentFigure(share, 1) + "%, " + PercentFigure(low, 1) + "\u2013" +
           PercentFigure(high, 1) + "%";
}

}  // namespace rollwick
