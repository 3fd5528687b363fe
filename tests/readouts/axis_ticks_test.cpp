// SPDX-License-Identifier: MIT
#include "readouts/axis_ticks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct TicksCase {
    const char* name;
    AxisRange wanted;
    int mostTicks;
    AxisValues values;
    std::optional<AxisRange> limit;
    AxisTicks ticks;
};

class Ticks : public ::testing::TestWithParam<TicksCase> {};

TEST_P(Ticks, StepByOneTwoTwoAndAHalfOrFiveTimesAPowerOfTenFromTickToTick) {
    const TicksCase& c = GetParam();
    const AxisTicks ticks = TicksOver(c.wanted, c.mostTicks, c.values, c.limit);
    const double near = 1e-9 * std::max(1.0, std::abs(c.ticks.high - c.ticks.low));
    EXPECT_NEAR(ticks.low, c.ticks.low, near);
    EXPECT_NEAR(ticks.high, c.ticks.high, near);
    EXPECT_NEAR(ticks.first, c.ticks.first, near);
    EXPECT_NEAR(ticks.step, c.ticks.step, near);
    EXPECT_EQ(ticks.decimals, c.ticks.decimals);
}

constexpr auto kMeasures = AxisValues::Measures;
constexpr auto kCounts = AxisValues::Counts;

INSTANTIATE_TEST_SUITE_P(
    Ranges, Ticks,
    ::testing::Values(
        // The labels these ranges were drawn with before: 0, 19.25, 38.5, 57.75, 77 experiments.
        TicksCase{"ExperimentsOnceInQuarters", {0, 77}, 5, kCounts, {}, {0, 80, 0, 20, 0}},
        // −2.1, 0.7, 3.5, 6.3, 9.1 for the running mean; then within two dice's sums.
        TicksCase{"MeanOnceInFifths", {-2.1, 9.1}, 5, kMeasures, {}, {-5, 10, -5, 5, 0}},
        TicksCase{
            "MeanWithinTwoDice", {-2.1, 9.1}, 5, kMeasures, AxisRange{2, 12}, {2, 10, 2, 2, 0}},
        // −1.00, −0.26, 0.48, 1.22, 1.96 for the evidence.
        TicksCase{"EvidenceOnceInQuarters", {-1, 1.96}, 5, kMeasures, {}, {-1, 2, -1, 1, 0}},
        // 0, 6, 11, 17, 22 for the face tallies; 0, 0, 1, 1, 1 with no throws; 0, 1, 1, 2, 2
        // after three.
        TicksCase{"TalliesOnceRounded", {0, 22}, 6, kCounts, {}, {0, 25, 0, 5, 0}},
        TicksCase{"NoThrowsCountOneStep", {0, 1}, 5, kCounts, {}, {0, 1, 0, 1, 0}},
        TicksCase{"ThreeThrowsCountInOnes", {0, 3}, 5, kCounts, {}, {0, 3, 0, 1, 0}},
        // 3.025, 6.05, 9.075 experiments in the histogram of 100.
        TicksCase{"HundredExperimentsInFives", {0, 12.1}, 5, kCounts, {}, {0, 15, 0, 5, 0}},
        TicksCase{"QuartersTakeTwoDecimals", {0, 1}, 5, kMeasures, {}, {0, 1, 0, 0.25, 2}},
        TicksCase{"HalvesTakeOne", {0, 2}, 5, kMeasures, {}, {0, 2, 0, 0.5, 1}},
        TicksCase{"TwoAndAHalfTakesOne", {0, 10}, 5, kMeasures, {}, {0, 10, 0, 2.5, 1}},
        TicksCase{"CountsNeverStepByTwoAndAHalf", {0, 10}, 5, kCounts, {}, {0, 10, 0, 5, 0}},
        TicksCase{"CountsStepByTwentyFive", {0, 100}, 5, kCounts, {}, {0, 100, 0, 25, 0}},
        TicksCase{"TenthsFromATenthsTick", {0.3, 0.7}, 5, kMeasures, {}, {0.3, 0.7, 0.3, 0.1, 1}},
        TicksCase{"ATinyRange", {0.001, 0.0012}, 5, kMeasures, {}, {0.001, 0.0012, 0.001, 5e-5, 5}},
        TicksCase{"NoWidth", {7, 7}, 5, kMeasures, {}, {6, 8, 6, 0.5, 1}},
        TicksCase{"NoWidthAtZero", {0, 0}, 5, kMeasures, {}, {-1, 1, -1, 0.5, 1}},
        TicksCase{"NoWidthCounting", {0, 0}, 5, kCounts, {}, {0, 1, 0, 1, 0}},
        TicksCase{"Negative", {-7.3, -2.1}, 5, kMeasures, {}, {-8, -2, -8, 2, 0}},
        TicksCase{"EndsInEitherOrder", {9.1, -2.1}, 5, kMeasures, {}, {-5, 10, -5, 5, 0}},
        TicksCase{"AMillionCounts", {0, 1'234'567}, 6, kCounts, {}, {0, 1'250'000, 0, 250'000, 0}},
        TicksCase{"ThreeTicksAtLeast", {0, 3}, 2, kMeasures, {}, {0, 4, 0, 2, 0}},
        TicksCase{"ThreeTicksAcrossZero", {-3, 8}, 3, kMeasures, {}, {-10, 10, -10, 10, 0}},
        TicksCase{
            "ALimitTheTicksPass", {5, 65}, 5, kMeasures, AxisRange{10, 60}, {10, 60, 20, 20, 0}},
        TicksCase{
            "ALimitNotMetIsTakenWhole", {-1, 1}, 6, kMeasures, AxisRange{1, 6}, {1, 6, 1, 1, 0}},
        TicksCase{"WithinALimit", {2.4, 3.3}, 5, kMeasures, AxisRange{1, 6}, {2, 3.5, 2, 0.5, 1}}),
    CaseName());

bool IsNiceStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double multiple = step / decade;
    for (const double nice : std::array{1.0, 2.0, 2.5, 5.0}) {
        if (std::abs(multiple - nice) < 1e-9) return true;
    }
    return false;
}

bool IsMultiple(double value, double step) {
    const double quotient = value / step;
    return std::abs(quotient - std::round(quotient)) < 1e-6;
}

// Over ranges of many widths, places and signs: the ticks always cover the range, from a tick
// to a tick, with no more ticks than asked for, and counts step by whole numbers.
TEST(TicksOverEveryRange, CoverItFromTickToTickWithinTheMostTicks) {
    for (const double low : {-1234.5, -3.0, -0.07, 0.0, 0.0004, 2.0, 77.0, 1e6}) {
        for (const double width : {1e-4, 0.3, 1.0, 2.7, 11.0, 77.0, 999.0, 3e7}) {
            for (const int most : {3, 4, 5, 6, 11}) {
                for (const AxisValues values : {AxisValues::Measures, AxisValues::Counts}) {
                    const AxisTicks t = TicksOver({low, low + width}, most, values);
                    SCOPED_TRACE(::testing::Message() << low << " + " << width << ", " << most);
                    EXPECT_TRUE(IsNiceStep(t.step)) << t.step;
                    EXPECT_LE(t.low, low + 1e-9 * std::abs(low));
                    EXPECT_GE(t.high, low + width - 1e-9 * std::abs(low + width));
                    EXPECT_TRUE(IsMultiple(t.low, t.step));
                    EXPECT_TRUE(IsMultiple(t.high, t.step));
                    EXPECT_EQ(t.first, t.low);
                    EXPECT_LE(std::round((t.high - t.low) / t.step) + 1, most);
                    if (values == AxisValues::Counts) {
                        EXPECT_GE(t.step, 1.0);
                        EXPECT_EQ(t.step, std::round(t.step));
                    }
                    // The decimals show the step whole, and no more.
                    const double shown = t.step * std::pow(10.0, t.decimals);
                    EXPECT_NEAR(shown, std::round(shown), 1e-6) << t.decimals;
                    const double less = t.step * std::pow(10.0, t.decimals - 1);
                    if (t.decimals > 0) {
                        EXPECT_GT(std::abs(less - std::round(less)), 1e-6) << t.decimals;
                    }
                }
            }
        }
    }
}

struct DecadesCase {
    const char* name;
    double least;
    double most;
    AxisRange decades;
};

class Decades : public ::testing::TestWithParam<DecadesCase> {};

TEST_P(Decades, RunFromAPowerOfTenToAPowerOfTen) {
    const DecadesCase& c = GetParam();
    EXPECT_EQ(DecadesOver(c.least, c.most), c.decades);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Decades,
    ::testing::Values(DecadesCase{"APowerCurve", 15.2, 755, {10, 1'000}},
                      DecadesCase{"ADecadeExactly", 1, 10, {1, 10}},
                      DecadesCase{"WithinADecade", 3, 7, {1, 10}},
                      DecadesCase{"APowerOfTenAlone", 100, 100, {100, 1'000}},
                      DecadesCase{"JustBelowAPowerOfTen", 10, 99.9, {10, 100}},
                      DecadesCase{"JustPastAPowerOfTen", 100'000, 100'001, {100'000, 1'000'000}},
                      DecadesCase{"BelowOne", 0.5, 3, {0.1, 10}}),
    CaseName());

struct DecadeTextCase {
    const char* name;
    int power;
    const char* text;
};

class DecadeTexts : public ::testing::TestWithParam<DecadeTextCase> {};

TEST_P(DecadeTexts, ReadAsEveryCountOfTheProgram) {
    EXPECT_EQ(DecadeText(GetParam().power), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Powers, DecadeTexts,
    ::testing::Values(DecadeTextCase{"One", 0, "1"}, DecadeTextCase{"Ten", 1, "10"},
                      DecadeTextCase{"AHundred", 2, "100"},
                      DecadeTextCase{"AThousandIsGrouped", 3, "1,000"},
                      DecadeTextCase{"AHundredThousand", 5, "100,000"},
                      DecadeTextCase{"AMillion", 6, "1,000,000"},
                      DecadeTextCase{"TenMillion", 7, "10,000,000"},
                      DecadeTextCase{"ABillion", 9, "1,000,000,000"},
                      DecadeTextCase{"TheGreatest", 18, "1,000,000,000,000,000,000"}),
    CaseName());

/// Seven pixels a character, as a small font draws digits and commas.
double SevenPixelsEach(const std::string& text) {
    return 7.0 * static_cast<double>(text.size());
}

struct StrideCase {
    const char* name;
    DecadeRoom room;
    int drawn;  ///< the stride the axis is labelled at now
    int stride;
};

class Strides : public ::testing::TestWithParam<StrideCase> {};

TEST_P(Strides, AreTheLeastAtWhichTheLabelsStandApartEachWithinItsShare) {
    const StrideCase& c = GetParam();
    EXPECT_EQ(DecadeStride(c.room, c.drawn, SevenPixelsEach), c.stride);
}

// At 7 pixels a character, 7 between labels and 4 either side of each within its share:
// "1,000,000" is 63 wide, "100,000,000" 77 and "1,000,000,000" 91.
INSTANTIATE_TEST_SUITE_P(
    Rooms, Strides,
    ::testing::Values(
        StrideCase{"EveryDecadeWhereAllFit", {1, 1e3, 300, 7, 4}, 1, 1},
        StrideCase{"ADecadeAlone", {10, 100, 300, 7, 4}, 1, 1},
        StrideCase{"EverySecondToABillion", {1, 1e9, 470, 7, 4}, 1, 2},
        StrideCase{"EveryDecadeToABillionWithRoom", {1, 1e9, 1300, 7, 4}, 1, 1},
        // Every second would stand apart, but the fifth share is 72 wide.
        StrideCase{"EveryThirdWhereASecondsShareIsTooSmall", {1, 1e9, 400, 7, 4}, 1, 3},
        // Each fits a share of 33 pixels, but 1 and 10 stand 50 apart where 60.5 are needed.
        StrideCase{"EverySecondWhereNeighboursWouldMeet", {1, 100, 100, 50, 0}, 1, 2},
        StrideCase{"FromAThousand", {1'000, 1e7, 200, 7, 4}, 1, 2},
        StrideCase{"BetweenPowersOfTen", {1, 3'456'789, 400, 7, 4}, 1, 2},
        StrideCase{"ToTenBillion", {1e6, 1e10, 300, 7, 4}, 1, 3},
        StrideCase{"OneLabelWhereNoneFit", {1, 10, 5, 7, 4}, 1, 2},
        // Every second fits 470 pixels, but not the 379 left once the plot keeps room for
        // "1,000,000,000" past its end: the third drawn is kept.
        StrideCase{"AThirdKeptWhereTheEndsRoomWouldCrowdASecond", {1, 1e9, 470, 7, 4}, 3, 3},
        StrideCase{"ASecondAfterAThirdWhereTheEndsRoomLeavesItRoom", {1, 1e9, 600, 7, 4}, 3, 2},
        StrideCase{"AStrideGrowsWithoutAsking", {1, 1e9, 400, 7, 4}, 2, 3},
        StrideCase{"EveryDecadeAgainWhereTheyFitWithRoomToSpare", {1, 1e3, 300, 7, 4}, 3, 1}),
    CaseName());

}  // namespace
}  // namespace rollwick
