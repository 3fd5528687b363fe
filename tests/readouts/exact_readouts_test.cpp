// SPDX-License-Identifier: MIT
#include "readouts/exact_readouts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/exact_distribution.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

DiceState WithThrows(const char* dice, const std::vector<std::pair<int, std::int64_t>>& sums) {
    DiceState state = StartUp();
    CmbDiceChange(state, dice);
    for (const auto& [sum, throws] : sums) state.sumCounts[sum] = throws;
    return state;
}

std::string DescriptionOf(const DiceState& state) {
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    return ChartDescription(state, FitOf(state.sumCounts, exact.probability));
}

struct DescriptionCase {
    const char* name;
    const char* dice;
    std::vector<std::pair<int, std::int64_t>> sums;
    std::string description;
};

class ChartDescriptionText : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(ChartDescriptionText, TellsTheThrowsTheDiceAndTheFit) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(DescriptionOf(WithThrows(c.dice, c.sums)), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Histograms, ChartDescriptionText,
    ::testing::Values(
        DescriptionCase{
            "NoThrows", "One Die", {}, "Histogram of the sums of one die: no throws yet."},
        // Four throws of two dice expect four in all: not even one cell of five.
        DescriptionCase{"TooFewForATest",
                        "Two Dice",
                        {{6, 1}, {7, 2}, {8, 1}},
                        "Histogram of the sums of 4 throws of two dice. Most frequent sum: 7 (2 "
                        "throws). Too few throws yet to test the fit to the exact distribution."},
        DescriptionCase{"OneThrow",
                        "Ten Dice",
                        {{35, 1}},
                        "Histogram of the sums of 1 throw of ten dice. Most frequent sum: 35 (1 "
                        "throw). Too few throws yet to test the fit to the exact distribution."},
        // Twelve throws expect 2 a face: cells 1 to 3 and 4 to 6 expect 6 and hold 5 and 7, so
        // chi-square is 1/3 on one degree of freedom, p = erfc(sqrt(1/6)) = 0.56370.
        DescriptionCase{"OneDegreeOfFreedom",
                        "One Die",
                        {{1, 2}, {3, 3}, {4, 1}, {6, 6}},
                        "Histogram of the sums of 12 throws of one die. Most frequent sum: 6 (6 "
                        "throws). Fit to the exact distribution: chi-square 0.33 on 1 degree of "
                        "freedom, p = 0.5637."},
        // Every sum 2 to 12 expects 1234 * k / 36 >= 5, so eleven cells; chi-square is
        // 2 * 617^2 * 36 / 2468 - 1234 = 9872.
        DescriptionCase{"SharedMostAndThousands",
                        "Two Dice",
                        {{3, 617}, {11, 617}},
                        "Histogram of the sums of 1,234 throws of two dice. Most frequent sums: 3 "
                        "and 11 (617 throws). Fit to the exact distribution: chi-square 9872 on "
                        "10 degrees of freedom, p < 0.0001."}),
    CaseName());

TEST(StatisticTips, GiveTheThrownAndTheExactValue) {
    const DiceState state = WithThrows("One Die", {{3, 1}, {4, 1}});
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    const StatisticTips tips = StatisticTipsOf(StatisticsOf(state.sumCounts), 2, exact);
    EXPECT_EQ(tips.mean, "Mean of the throws: 3.5\nExact mean of the sum: 3.5");
    EXPECT_EQ(tips.median, "Median of the throws: 3.5\nExact median of the sum: 3.5");
    EXPECT_EQ(tips.mode, "Mode of the throws: 3.5\nExact mode of the sum: 3.5");
    // A fair die: variance 35/12.
    EXPECT_EQ(tips.variance, "Variance of the throws: 0.25\nExact variance of the sum: 2.9167");
    EXPECT_EQ(tips.sd,
              "Standard deviation of the throws: 0.5\nExact standard deviation of the sum: 1.7078");

    const StatisticTips none = StatisticTipsOf(SumStatistics{}, 0, exact);
    EXPECT_EQ(none.mean, "Mean of the throws: none yet\nExact mean of the sum: 3.5");
}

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
                      GroupedCase{"SevenDigits", 1234567, "1,234,567"},
                      GroupedCase{"PastTwoToThe31", 2147483648, "2,147,483,648"}),
    CaseName());

}  // namespace
}  // namespace rollwick
