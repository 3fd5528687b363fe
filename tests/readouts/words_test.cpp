// SPDX-License-Identifier: MIT
#include "readouts/words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Pins the exact words the readout helpers give for counts, figures, lists, names of dice,
// chi-square results and the throws needed. In the table-driven suites a struct holds a row's
// inputs and expected text, an empty fixture hands the row to TEST_P through GetParam(), and
// INSTANTIATE_TEST_SUITE_P supplies the rows. Its last argument names the cases, and googletest
// wants those names distinct within a suite and made of letters, digits or underscores. The plain
// tests call a helper directly.
struct CountedCase {
    const char* name;
    std::int64_t count;
    const char* one;
    const char* many;
    const char* text;
};

class CountsWithNouns : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountsWithNouns, TakeTheSingularForOneAlone) {
    const CountedCase& c = GetParam();
    EXPECT_EQ(Counted(c.count, c.one, c.many), c.text);
}

// Eleven ends in the digit 1 and still takes the plural, so a choice by the last digit would fail
// here. The degree rows show why both forms are passed whole: the s falls inside "degrees of
// freedom", where no ending added to the phrase could put it.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountsWithNouns,
    ::testing::Values(CountedCase{"None", 0, "throw", "throws", "0 throws"},
                      CountedCase{"One", 1, "throw", "throws", "1 throw"},
                      CountedCase{"Two", 2, "throw", "throws", "2 throws"},
                      CountedCase{"Eleven", 11, "throw", "throws", "11 throws"},
                      CountedCase{"Grouped", 1'000, "experiment", "experiments",
                                  "1,000 experiments"},
                      CountedCase{"OneDegree", 1, "degree of freedom", "degrees of freedom",
                                  "1 degree of freedom"},
                      CountedCase{"TwoDegrees", 2, "degree of freedom", "degrees of freedom",
                                  "2 degrees of freedom"}),
    CaseName());

struct FigureNounCase {
    const char* name;
    const char* number;
    const char* text;
};

class FiguresWithNouns : public ::testing::TestWithParam<FigureNounCase> {};

// The figure arrives as text already formatted, so the noun depends on how it reads. 1.5 and 10
// both begin with 1, yet they take the plural, so a look at the first character alone would fail.
TEST_P(FiguresWithNouns, TakeTheSingularWhereTheFigureReadsOne) {
    EXPECT_EQ(WithNoun(GetParam().number, "standard error", "standard errors"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FiguresWithNouns,
    ::testing::Values(FigureNounCase{"One", "1", "1 standard error"},
                      FigureNounCase{"Zero", "0", "0 standard errors"},
                      FigureNounCase{"AFraction", "0.5", "0.5 standard errors"},
                      FigureNounCase{"OneAndAHalf", "1.5", "1.5 standard errors"},
                      FigureNounCase{"Ten", "10", "10 standard errors"}),
    CaseName());

struct ListCase {
    const char* name;
    std::vector<std::string> items;
    const char* conjunction;
    const char* text;
};

class Lists : public ::testing::TestWithParam<ListCase> {};

TEST_P(Lists, JoinTheLastTwoByTheConjunction) {
    EXPECT_EQ(ListOf(GetParam().items, GetParam().conjunction), GetParam().text);
}

// Commas part the items up to the last two, and none stands before the conjunction: 6, 7, 8
// becomes "6, 7 and 8". A single item gets neither, and an empty list must be accepted.
INSTANTIATE_TEST_SUITE_P(
    Items, Lists,
    ::testing::Values(ListCase{"None", {}, "and", ""}, ListCase{"One", {"7"}, "and", "7"},
                      ListCase{"Two", {"6", "7"}, "and", "6 and 7"},
                      ListCase{"Three", {"6", "7", "8"}, "and", "6, 7 and 8"},
                      ListCase{"ThreeOr", {"1 to 6", "8", "10"}, "or", "1 to 6, 8 or 10"}),
    CaseName());

TEST(DiceChoicesText, NamesTheRunOfChoicesByItsEndsAndTheRestOneByOne) {
    // Seven and nine are not choices, so 8 and 10 stand outside the run.
    EXPECT_EQ(DiceChoicesText(), "1 to 6, 8 or 10");
}

TEST(TestedDiceName, NamesFairDiceTheseDiceOrTheDiceYouGave) {
    EXPECT_EQ(TestedDiceName(TestAgainst::FairDice), "fair dice");
    EXPECT_EQ(TestedDiceName(TestAgainst::DiceInForce), "these dice");
    EXPECT_EQ(TestedDiceName(TestAgainst::OwnDice), "the dice you gave");
}

// The throws needed tell the dice in force from fair ones, unless the user's own are tested.
TEST(ToTellFromName, NamesTheDiceYouGaveOnlyWhileTheyAreTested) {
    // The result is worded to follow "from" in the sentence that ThrowsNeededSentence builds.
    EXPECT_EQ(ToTellFromName(TestAgainst::DiceInForce), "fair ones");
    EXPECT_EQ(ToTellFromName(TestAgainst::FairDice), "fair ones");
    EXPECT_EQ(ToTellFromName(TestAgainst::OwnDice), "the dice you gave");
}

TEST(LevelText, IsFormedFromTheTestsLevelAndThePowerWanted) {
    // The level and the power are spelled out here and again in the ThrowsNeededWords sentences,
    // so a change to either has to reach both places.
    EXPECT_EQ(LevelText(), "5% level");
    EXPECT_EQ(PowerAndLevelText(), "8 times in 10 at the 5% level");
}

struct ChiSquareCase {
    const char* name;
    // The rows fill this by position: statistic, degrees of freedom, p-value.
    GoodnessOfFit fit;
    const char* text;
};

class ChiSquareWords : public ::testing::TestWithParam<ChiSquareCase> {};

TEST_P(ChiSquareWords, GiveTheStatisticTheDegreesAndThePValue) {
    EXPECT_EQ(ChiSquareText(GetParam().fit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, ChiSquareWords,
    ::testing::Values(ChiSquareCase{"FiveDegrees",
                                    {3.2149, 5, 0.66744},
                                    "chi-square 3.21 on 5 degrees of freedom, p = 0.6674"},
                      ChiSquareCase{"OneDegree",
                                    {12.0, 1, 0.0005},
                                    "chi-square 12 on 1 degree of freedom, p = 0.0005"},
                      ChiSquareCase{"BelowATenThousandth",
                                    {33.5, 5, 0.00009},
                                    "chi-square 33.5 on 5 degrees of freedom, p < 0.0001"}),
    CaseName());

struct AboutCase {
    const char* name;
    std::int64_t throws;
    std::int64_t about;
};

class About : public ::testing::TestWithParam<AboutCase> {};

TEST_P(About, RoundsUpToTwoSignificantDigits) {
    EXPECT_EQ(AboutThrows(GetParam().throws), GetParam().about);
}

// Rounding goes up, so the result is never below the input: 4,148 gives 4,200 where the nearest
// would be 4,100. Numbers with no more than two significant digits stay as they are, and 99,001
// carries over into a sixth digit.
INSTANTIATE_TEST_SUITE_P(Throws, About,
                         ::testing::Values(AboutCase{"One", 1, 1}, AboutCase{"TwoDigits", 99, 99},
                                           AboutCase{"Hundred", 100, 100},
                                           AboutCase{"JustPastAHundred", 101, 110},
                                           AboutCase{"ThreeDigits", 135, 140},
                                           AboutCase{"RoundAlready", 4'200, 4'200},
                                           AboutCase{"FourDigits", 4'148, 4'200},
                                           AboutCase{"SixDigits", 457'850, 460'000},
                                           AboutCase{"UpToTheNextPower", 99'001, 100'000},
                                           AboutCase{"ABillion", 1'000'000'000, 1'000'000'000}),
                         CaseName());

struct NeededCase {
    const char* name;
    // Empty when no number of throws up to the limit is enough, which selects the other sentence.
    std::optional<std::int64_t> needed;
    const char* subject;
    const char* text;
    // Stands last with a default so that rows about fair dice can leave it out.
    const char* from = "fair ones";
};

class ThrowsNeededWords : public ::testing::TestWithParam<NeededCase> {};

TEST_P(ThrowsNeededWords, SayTheThrowsRoundedUpOrThatNoNumberDoes) {
    const NeededCase& c = GetParam();
    EXPECT_EQ(ThrowsNeededSentence(c.needed, c.subject, c.from), c.text);
}

// Rounding to the nearest would turn 151 into 150 and 183 into 180, so these rows also check that
// the sentence rounds up as AboutThrows does. The prefix Needed keeps this suite's name apart from
// the plain ThrowsNeededWords test below.
INSTANTIATE_TEST_SUITE_P(
    Needed, ThrowsNeededWords,
    ::testing::Values(
        NeededCase{"RoundedUpToTwoFigures", 151, "these dice",
                   "About 160 throws tell these dice from fair ones 8 times in 10 at the 5% "
                   "level."},
        NeededCase{"Grouped", 4'148, "these dice's faces",
                   "About 4,200 throws tell these dice's faces from fair ones 8 times in 10 at the "
                   "5% level."},
        NeededCase{"NoNumber", std::nullopt, "these dice",
                   "No number of throws up to 1,000,000,000 tells these dice from fair ones 8 "
                   "times in 10 at the 5% level."},
        NeededCase{"FromTheDiceYouGave", 183, "these dice",
                   "About 190 throws tell these dice from the dice you gave 8 times in 10 at the "
                   "5% level.",
                   "the dice you gave"}),
    CaseName());

// Said without the dice told from, the sentence tells the dice from fair ones.
TEST(ThrowsNeededWords, TellTheDiceFromFairOnesUnlessToldOtherwise) {
    // Comparing two calls checks the default argument alone; the rows above fix the wording.
    EXPECT_EQ(ThrowsNeededSentence(151, "these dice"),
              ThrowsNeededSentence(151, "these dice", "fair ones"));
}

// The argument is the number of equal parts, so 4 names a quarter. Seven tries a part that has no
// name.
TEST(PartName, NamesAPartOfAWholeOrNothing) {
    EXPECT_EQ(PartName(20), "twentieth");
    EXPECT_EQ(PartName(10), "tenth");
    EXPECT_EQ(PartName(4), "quarter");
    EXPECT_EQ(PartName(7), "");
}

}  // namespace
}  // namespace rollwick
