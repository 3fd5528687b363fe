// SPDX-License-Identifier: MIT
#include "readouts/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct DecimalCase {
    const char* name;
    double value;
    int decimals;
    const char* rounded;  ///< Rounded(): no trailing zeros, never "-0"
    const char* fixed;    ///< FixedPlaces(): every place written
};

class Decimals : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimals, RoundToThePlacesAskedFor) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(Rounded(c.value, c.decimals), c.rounded);
    EXPECT_EQ(FixedPlaces(c.value, c.decimals), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Decimals,
    ::testing::Values(DecimalCase{"Whole", 3.0, 4, "3", "3.0000"},
                      DecimalCase{"TrailingZerosDropped", 2.5, 4, "2.5", "2.5000"},
                      DecimalCase{"RoundedAtTheLastPlace", 17.43129, 4, "17.4313", "17.4313"},
                      DecimalCase{"CarriedIntoTheWholePart", 0.99996, 4, "1", "1.0000"},
                      DecimalCase{"NoPlaces", 2.6, 0, "3", "3"},
                      DecimalCase{"Negative", -1.26, 1, "-1.3", "-1.3"},
                      DecimalCase{"NegativeZero", -0.0, 2, "0", "-0.00"},
                      DecimalCase{"NegativeRoundingToZero", -0.001, 2, "0", "-0.00"},
                      DecimalCase{"Large", 123456789.126, 2, "123456789.13", "123456789.13"}),
    CaseName());

TEST(RoundedRange, ReadsBothEndsRoundedWithToBetween) {
    EXPECT_EQ(RoundedRange(0.22449, 0.41535, 3), "0.224 to 0.415");
    EXPECT_EQ(RoundedRange(0.0, 1.0, 3), "0 to 1");
}

struct ShortestCase {
    const char* name;
    double value;
    const char* text;
};

class Shortest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(Shortest, ReadsBackAsTheSameDouble) {
    EXPECT_EQ(ShortestText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Shortest,
    ::testing::Values(ShortestCase{"Whole", 1.0, "1"}, ShortestCase{"Eighth", 0.125, "0.125"},
                      ShortestCase{"Tenth", 0.1, "0.1"},
                      ShortestCase{"SeventeenDigits", 0.1 + 0.2, "0.30000000000000004"},
                      ShortestCase{"Huge", 1e300, "1e+300"},
                      ShortestCase{"Infinite", std::numeric_limits<double>::infinity(), "inf"}),
    CaseName());

struct GroupedCase {
    const char* name;
    std::int64_t count;
    const char* text;
};

class Grouped : public ::testing::TestWithParam<GroupedCase> {};

TEST_P(Grouped, PutsACommaBetweenGroupsOfThree) {
    EXPECT_EQ(GroupedCount(GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Grouped,
    ::testing::Values(GroupedCase{"Zero", 0, "0"}, GroupedCase{"ThreeDigits", 999, "999"},
                      GroupedCase{"FourDigits", 1000, "1,000"},
                      GroupedCase{"SixDigits", 999999, "999,999"},
                      GroupedCase{"AMillion", 1000000, "1,000,000"},
                      GroupedCase{"SevenDigits", 1234567, "1,234,567"},
                      GroupedCase{"PastTwoToThe31", 2147483648, "2,147,483,648"}),
    CaseName());

struct GroupedRoundedCase {
    const char* name;
    double value;
    const char* text;
};

class GroupedDecimals : public ::testing::TestWithParam<GroupedRoundedCase> {};

TEST_P(GroupedDecimals, GroupTheWholePartAndKeepTwoPlacesAtMost) {
    EXPECT_EQ(GroupedRounded(GetParam().value, 2), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GroupedDecimals,
    ::testing::Values(GroupedRoundedCase{"Zero", 0.0, "0"},
                      GroupedRoundedCase{"AFraction", 1.0 / 6.0, "0.17"},
                      GroupedRoundedCase{"WholeThousand", 1000.0, "1,000"},
                      GroupedRoundedCase{"ThousandsWithPlaces", 1234.5, "1,234.5"},
                      GroupedRoundedCase{"CarriedIntoANewGroup", 999.999, "1,000"}),
    CaseName());

struct PercentCase {
    const char* name;
    double share;
    ShareEnds ends;
    const char* text;
};

class Percentages : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percentages, GiveTwoPlacesAndNeverRoundAChanceToAnEnd) {
    EXPECT_EQ(Percent(GetParam().share, GetParam().ends), GetParam().text);
}

// A share of 0.00005 is where two places round to 0.01%; a threshold put at 0.0001 would say
// "under 0.01%" of one in 15,000, which rounds to 0.01% (and over 99.99% of its complement).
INSTANTIATE_TEST_SUITE_P(
    Shares, Percentages,
    ::testing::Values(PercentCase{"NoneExactly", 0.0, {.none = true}, "0.00%"},
                      PercentCase{"AllExactly", 1.0, {.all = true}, "100.00%"},
                      PercentCase{"ATwelfth", 1.0 / 12.0, {}, "8.33%"},
                      PercentCase{"TrailingZerosKept", 0.5, {}, "50.00%"},
                      PercentCase{"OneInFifteenThousand", 1.0 / 15'000, {}, "0.01%"},
                      PercentCase{"OneInTwentyFiveThousand", 1.0 / 25'000, {}, "under 0.01%"},
                      PercentCase{"ZeroThatIsNotNone", 0.0, {}, "under 0.01%"},
                      PercentCase{"AllButOneInFifteenThousand", 14'999.0 / 15'000, {}, "99.99%"},
                      PercentCase{
                          "AllButOneInTwentyFiveThousand", 24'999.0 / 25'000, {}, "over 99.99%"},
                      PercentCase{"OneThatIsNotAll", 1.0, {}, "over 99.99%"}),
    CaseName());

struct FigureCase {
    const char* name;
    double share;
    const char* text;
};

class PercentFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(PercentFigures, GiveOnePlaceWithoutTrailingZerosOrSign) {
    EXPECT_EQ(PercentFigure(GetParam().share, 1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Shares, PercentFigures,
                         ::testing::Values(FigureCase{"None", 0.0, "0"},
                                           FigureCase{"All", 1.0, "100"},
                                           FigureCase{"OnePlace", 0.812, "81.2"},
                                           FigureCase{"Rounded", 0.97499, "97.5"},
                                           FigureCase{"Whole", 0.25, "25"}),
                         CaseName());

}  // namespace
}  // namespace rollwick
