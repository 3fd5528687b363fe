// SPDX-License-Identifier: MIT
// Rollwick: the words that the texts of every window and of the command line share: a count
// with its noun, a list, the name of the dice tested against, the level of the test, the
// outcome of a test and the sentence of the throws needed, so that each is formed in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/test_against.h"
#include "stats/goodness_of_fit.h"

namespace rollwick {

/// `number`, a figure as the text writes it, then `one` when it reads "1" and `many` otherwise:
/// "1 standard error", "1.5 standard errors", "0 standard errors".
std::string WithNoun(const std::string& number, std::string_view one, std::string_view many);

/// The noun for `count` things, `one` or `many`: "sum" for 1, "sums" for 0 or 2.
std::string_view NounFor(std::int64_t count, std::string_view one, std::string_view many);

/// `count`, not negative, grouped as by GroupedCount(), with its noun: "1 throw", "0 throws",
/// "1,000 throws", "1 degree of freedom".
std::string Counted(std::int64_t count, std::string_view one, std::string_view many);

/// `items` joined as a sentence lists them, the last two by `conjunction`: "a", "a and b",
/// "a, b and c"; "" when there are none.
std::string ListOf(const std::vector<std::string>& items, std::string_view conjunction = "and");

/// The numbers of dice that the choices offer (kDiceOfChoice), a run of three or more as its
/// ends: "1 to 6, 8 or 10".
std::string DiceChoicesText();

/// `diceCount` dice (one of kDiceOfChoice) as the texts name them: "one die", "two dice".
std::string DiceName(int diceCount);

/// Fair dice, the dice in force, and the dice of the user's own, as the texts name them.
inline constexpr std::string_view kFairDice = "fair dice";
inline constexpr std::string_view kTheseDice = "these dice";
inline constexpr std::string_view kDiceYouGave = "the dice you gave";

/// How the texts name the dice tested against, `against`: kTheseDice (those in force),
/// kFairDice or kDiceYouGave.
std::string_view TestedDiceName(TestAgainst against);

/// The dice that the throws needed tell the dice in force from, as the sentence of the throws
/// needed ends: kDiceYouGave while the user's own are tested `against`, kFairOnes otherwise.
inline constexpr std::string_view kFairOnes = "fair ones";
std::string_view ToTellFromName(TestAgainst against);

/// The level of the test (kTestLevel) in words: "5% level".
std::string LevelText();

/// The power wanted (kPowerWanted) and the level of the test, in the words the descriptions give
/// them: "8 times in 10 at the 5% level".
std::string PowerAndLevelText();

/// A test's outcome in words: "chi-square 3.21 on 5 degrees of freedom, p = 0.6674", the
/// p-value to four places and below 0.0001 said as "p < 0.0001".
std::string ChiSquareText(const GoodnessOfFit& fit);

/// `throws` (at least 1) rounded up to two significant digits, as in "About 140 throws": never
/// fewer than `throws`, so that the figure stated still reaches the power wanted.
std::int64_t AboutThrows(std::int64_t throws);

/// How many throws tell `subject` ("these dice", "these dice's faces") from `from` (fair ones
/// unless given, ToTellFromName()), as one sentence: "About 160 throws tell these dice from fair
/// ones 8 times in 10 at the 5% level.", `needed` rounded up by AboutThrows(); with nothing
/// needed (no number up to kMostThrowsNeeded does) "No number of throws up to 1,000,000,000
/// tells these dice from fair ones …".
std::string ThrowsNeededSentence(const std::optional<std::int64_t>& needed,
                                 std::string_view subject, std::string_view from = kFairOnes);

/// A share and its interval, each from 0 to 1, in percent to one decimal: "81.2%, 78.7–83.5%".
std::string ShareAndIntervalText(double share, double low, double high);

/// The name of one of `parts` equal parts, as in "each twentieth" for 20; "" for a number of
/// parts that has no name here, which a constant can be checked against when it is built.
constexpr std::string_view PartName(int parts) {
    struct Part {
        int parts;
        std::string_view name;
    };
    constexpr Part kParts[] = {{2, "half"},       {3, "third"},         {4, "quarter"},
                               {5, "fifth"},      {8, "eighth"},        {10, "tenth"},
                               {20, "twentieth"}, {25, "twenty-fifth"}, {50, "fiftieth"},
                               {100, "hundredth"}};
    for (const Part& part : kParts) {
        if (part.parts == parts) return part.name;
    }
    return {};
}

}  // namespace rollwick
