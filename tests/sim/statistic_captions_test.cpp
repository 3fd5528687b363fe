// SPDX-License-Identifier: MIT
#include "sim/statistic_captions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

struct StatisticsCase {
    std::string name;
    std::vector<std::pair<int, std::int64_t>> counts;  // sum, throws
    std::string variance;
    std::string stdDev;
    std::string mode;
    std::string mean;
    std::string median;
};

class StatisticsTable : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTable, WritesTheFiveCaptions) {
    const StatisticsCase& c = GetParam();
    DiceState state;
    for (const auto& [sum, throws] : c.counts) state.sumCounts[sum] = throws;
    UpdateStatistics(state);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Variance")], "Variance = " + c.variance);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Standard deviation")],
              "StdDev = " + c.stdDev);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mode")], "Mode = " + c.mode);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean = " + c.mean);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Median")], "Median = " + c.median);
}

INSTANTIATE_TEST_SUITE_P(
    Histograms, StatisticsTable,
    ::testing::Values(
        StatisticsCase{"NoThrows", {}, " 0", " 0", " 0", " 0", " 0"},
        StatisticsCase{"OneSeven", {{7, 1}}, " 0", " 0", " 7", " 7", " 7"},
        // cum[3] is exactly half of an even total: the median lies between 3 and 4.
        StatisticsCase{"ThreeAndFour", {{3, 1}, {4, 1}}, " 0.25", " 0.5", " 3.5", " 3.5", " 3.5"},
        StatisticsCase{"TwoTwoFive", {{2, 2}, {5, 1}}, " 2", " 1.41", " 2", " 3", " 2"},
        // The largest count is shared by 3 and 11: the mode is their midpoint, which no throw
        // gave, while the median (cum[4] = 3/5) and the mean are elsewhere.
        StatisticsCase{
            "FarApartTie", {{3, 2}, {4, 1}, {11, 2}}, " 14.24", " 3.77", " 7", " 6.4", " 4"},
        // The upper median index skips the empty sums 3 to 8.
        StatisticsCase{
            "MedianAcrossEmptySums", {{2, 1}, {9, 1}}, " 12.25", " 3.5", " 5.5", " 5.5", " 5.5"},
        StatisticsCase{
            "BothEnds", {{1, 1}, {60, 1}}, " 870.25", " 29.5", " 30.5", " 30.5", " 30.5"},
        // 69 / 20 = 3.45 rounds half upwards; 3449 / 1000 rounds down.
        StatisticsCase{"MeanHalfRoundsUp", {{3, 11}, {4, 9}}, " 0.25", " 0.5", " 3", " 3.5", " 3"},
        StatisticsCase{"MeanJustBelowHalfRoundsDown",
                       {{3, 551}, {4, 449}},
                       " 0.25",
                       " 0.5",
                       " 3",
                       " 3.4",
                       " 3"},
        // N = 4e9: mean 11e9 / 4e9 = 2.75, meanSq 37e9 / 4e9 = 9.25, variance 1.6875,
        // sd 1.299; the median is 2 since 2 * 3e9 > N.
        StatisticsCase{"PastTwoToThe31",
                       {{2, 3'000'000'000}, {5, 1'000'000'000}},
                       " 1.69",
                       " 1.3",
                       " 2",
                       " 2.8",
                       " 2"},
        // N = 2^32 + 2, which a 32-bit total would see as 2: exactly half of it lies up to 3, so
        // the median is 6; mean 6, every throw 3 away from it, so variance 9.
        StatisticsCase{"HalfOfMoreThanTwoToThe32",
                       {{3, 2'147'483'649}, {9, 2'147'483'649}},
                       " 9",
                       " 3",
                       " 6",
                       " 6",
                       " 6"}),
    testing::CaseName{});

struct TextCase {
    const char* name;
    double value;
    const char* text;
};

class StatisticTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatisticTextTable, WritesPlainDecimal) {
    EXPECT_EQ(StatisticText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StatisticTextTable,
    ::testing::Values(
        TextCase{"Zero", 0.0, " 0"}, TextCase{"NegativeZero", -0.0, " 0"},
        TextCase{"Whole", 7.0, " 7"}, TextCase{"OneDecimal", 3.5, " 3.5"},
        TextCase{"BelowOne", 0.25, " 0.25"}, TextCase{"Negative", -1.5, "-1.5"},
        TextCase{"SmallNegative", -0.005, "-0.005"}, TextCase{"ShortestOfOneTenth", 0.1, " 0.1"},
        TextCase{"LargeWithoutExponent", 1e20, " 100000000000000000000"},
        TextCase{"SmallWithoutExponent", 1e-7, " 0.0000001"},
        TextCase{"FifteenDigitsOfAThird", 1.0 / 3, " 0.333333333333333"},
        TextCase{"FifteenDigitsRounded", 2.0 / 3, " 0.666666666666667"},
        TextCase{"FifteenDigitsAcrossThePoint", 123456789.123456789, " 123456789.123457"},
        TextCase{"FifteenDigitsThenZeros", 1234567890123456789.0, " 1234567890123460000"}),
    testing::CaseName{});

// A locale that writes numbers with a decimal comma, built here so the test needs no system
// locale installed.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    void TearDown() override { std::locale::global(previous_); }

  private:
    std::locale previous_;
};

TEST_F(CommaLocale, DecimalPointStaysAPoint) {
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    EXPECT_EQ(StatisticText(0.25), " 0.25");
    EXPECT_EQ(StatisticText(-1234.5), "-1234.5");

    DiceState state;
    state.sumCounts[3] = 1;
    state.sumCounts[4] = 1;
    UpdateStatistics(state);
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  3.5");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Variance")], "Variance =  0.25");
}

}  // namespace
}  // namespace rollwick
