// SPDX-License-Identifier: MIT
#include "readouts/exact_readouts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/entered_throws.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/throws_needed.h"
#include "support/case_name.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

using testing::CaseName;

DiceState WithThrows(const char* dice, const std::vector<std::pair<int, std::int64_t>>& sums) {
    DiceState state = StartUp(0);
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
    const StatisticTexts tips = StatisticTipsOf(StatisticsOf(state.sumCounts), 2, exact);
    EXPECT_EQ(tips[StatisticRowOf("Mean")], "Mean of the throws: 3.5\nExact mean of the sum: 3.5");
    EXPECT_EQ(tips[StatisticRowOf("Median")],
              "Median of the throws: 3.5\nExact median of the sum: 3.5");
    EXPECT_EQ(tips[StatisticRowOf("Mode")], "Mode of the throws: 3.5\nExact mode of the sum: 3.5");
    // A fair die: variance 35/12.
    EXPECT_EQ(tips[StatisticRowOf("Variance")],
              "Variance of the throws: 0.25\nExact variance of the sum: 2.9167");
    EXPECT_EQ(tips[StatisticRowOf("Standard deviation")],
              "Standard deviation of the throws: 0.5\nExact standard deviation of the sum: 1.7078");

    const StatisticTexts none = StatisticTipsOf(SumStatistics{}, 0, exact);
    EXPECT_EQ(none[StatisticRowOf("Mean")],
              "Mean of the throws: none yet\nExact mean of the sum: 3.5");
}

struct TipCase {
    const char* name;
    std::vector<std::pair<int, std::int64_t>> sums;  ///< one die's throws
    StatisticTexts tips;  ///< at the rows of kStatistics: mean, median, mode, variance, sd
};

class TipText : public ::testing::TestWithParam<TipCase> {};

// Each tip gives its own statistic, thrown first and exact second, the thrown one to four
// places, and says "none yet" only before the first throw.
TEST_P(TipText, GivesTheThrownValueToFourPlacesThenTheExactOne) {
    const TipCase& c = GetParam();
    const DiceState state = WithThrows("One Die", c.sums);
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    const StatisticTexts tips =
        StatisticTipsOf(StatisticsOf(state.sumCounts), ThrowCount(state.sumCounts), exact);
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        EXPECT_EQ(tips[i], c.tips[i]) << kStatistics[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tips, TipText,
    ::testing::Values(
        TipCase{"OneThrow",
                {{6, 1}},
                {{"Mean of the throws: 6\nExact mean of the sum: 3.5",
                  "Median of the throws: 6\nExact median of the sum: 3.5",
                  "Mode of the throws: 6\nExact mode of the sum: 3.5",
                  "Variance of the throws: 0\nExact variance of the sum: 2.9167",
                  "Standard deviation of the throws: 0\nExact standard deviation of the "
                  "sum: 1.7078"}}},
        // Sums 1, 1 and 2: mean 4/3, median and mode 1, variance 2/9, deviation sqrt(2)/3.
        TipCase{"FourPlacesAndAMedianApartFromTheExactOne",
                {{1, 2}, {2, 1}},
                {{"Mean of the throws: 1.3333\nExact mean of the sum: 3.5",
                  "Median of the throws: 1\nExact median of the sum: 3.5",
                  "Mode of the throws: 1\nExact mode of the sum: 3.5",
                  "Variance of the throws: 0.2222\nExact variance of the sum: 2.9167",
                  "Standard deviation of the throws: 0.4714\nExact standard deviation of "
                  "the sum: 1.7078"}}}),
    CaseName());

TEST(StatisticTips, NameFairDiceWhenTheExactValuesAreTheirs) {
    const DiceState state = WithThrows("Two Dice", {{3, 1}});
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    const StatisticTexts tips =
        StatisticTipsOf(StatisticsOf(state.sumCounts), 1, exact, TestAgainst::FairDice);
    EXPECT_EQ(tips[StatisticRowOf("Mean")],
              "Mean of the throws: 3\nExact mean of the sum of fair dice: 7");
    EXPECT_EQ(tips[StatisticRowOf("Standard deviation")],
              "Standard deviation of the throws: 0\nExact standard deviation of the sum of fair "
              "dice: 2.4152");
    // The user's own dice are named as theirs.
    EXPECT_EQ(StatisticTipsOf(StatisticsOf(state.sumCounts), 1, exact,
                              TestAgainst::OwnDice)[StatisticRowOf("Mean")],
              "Mean of the throws: 3\nExact mean of the sum of the dice you gave: 7");
}

struct FitTextCase {
    const char* name;
    GoodnessOfFit fit;
    TestAgainst against;
    std::string ending;  ///< what the description ends with
};

class FitWords : public ::testing::TestWithParam<FitTextCase> {};

TEST_P(FitWords, GiveThePValueToFourPlacesAndNameTheDice) {
    const FitTextCase& c = GetParam();
    DiceState state = WithThrows("One Die", {{1, 30}});
    state.ownWeights = {2, 1, 1, 1, 1, 1};
    ChooseTestAgainst(state, c.against);
    const std::string description = ChartDescription(state, c.fit);
    ASSERT_GE(description.size(), c.ending.size());
    EXPECT_EQ(description.substr(description.size() - c.ending.size()), c.ending);
}

INSTANTIATE_TEST_SUITE_P(
    Fit, FitWords,
    ::testing::Values(
        FitTextCase{"BetweenAThousandthAndATenThousandth",
                    {12.0, 1, 0.0005},
                    TestAgainst::DiceInForce,
                    "Fit to the exact distribution: chi-square 12 on 1 degree of freedom, p = "
                    "0.0005."},
        FitTextCase{"AtATenThousandth",
                    {15.14, 1, 0.0001},
                    TestAgainst::DiceInForce,
                    "chi-square 15.14 on 1 degree of freedom, p = 0.0001."},
        FitTextCase{"BelowATenThousandth",
                    {33.5, 5, 0.00009},
                    TestAgainst::DiceInForce,
                    "chi-square 33.5 on 5 degrees of freedom, p < 0.0001."},
        FitTextCase{"AgainstFairDice",
                    {3.25, 5, 0.66123},
                    TestAgainst::FairDice,
                    "Fit to the exact distribution of fair dice: chi-square 3.25 on 5 degrees of "
                    "freedom, p = 0.6612."},
        FitTextCase{"AgainstOwnDice",
                    {3.25, 5, 0.66123},
                    TestAgainst::OwnDice,
                    "Fit to the exact distribution of the dice you gave: chi-square 3.25 on 5 "
                    "degrees of freedom, p = 0.6612."}),
    CaseName());

// Entered throws are counted as entered, and no seed is named for them, even past a Stop
// After number, which they do not stop at.
TEST(ChartDescription, CountsEnteredThrowsAsEnteredAndNamesNoSeed) {
    DiceState state = StartUp(3);
    CmbDiceChange(state, "Two Dice");
    EnterThrows(state, {.as = ThrowsFrom::EnteredSums, .dice = 2, .values = {7, 7, 3}});
    ChooseStopAfter(state, 2);
    EXPECT_EQ(DescriptionOf(state),
              "Histogram of the sums of 3 entered throws of two dice. Most frequent sum: 7 (2 "
              "throws). Too few throws yet to test the fit to the exact distribution.");
    EXPECT_EQ(RunDescription(state, std::nullopt),
              "These throws were entered, not drawn from a seed.");
}

TEST(ChartDescription, SaysTooFewThrowsToTestAgainstFairDice) {
    DiceState state = WithThrows("One Die", {{1, 2}});
    HideTheWeights(state, true);
    EXPECT_EQ(DescriptionOf(state),
              "Histogram of the sums of 2 throws of one die. Most frequent sum: 1 (2 throws). Too "
              "few throws yet to test the fit to the exact distribution of fair dice.");
}

/// Two dice with one face of weight 2, the others 1, and `throws` throws of 7.
DiceState LoadedTwoDice(std::int64_t throws) {
    DiceState state = WithThrows("Two Dice", {{7, throws}});
    state.faceWeights = {2, 1, 1, 1, 1, 1};
    UpdateProbabilities(state);
    StartWithSeed(state, 987'654'321);
    return state;
}

struct RunCase {
    const char* name;
    std::function<DiceState()> state;
    std::optional<std::int64_t> needed;
    std::string description;
};

class RunWords : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunWords, TellTheStopTheThrowsNeededAndTheSeed) {
    EXPECT_EQ(RunDescription(GetParam().state(), GetParam().needed), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunWords,
    ::testing::Values(
        RunCase{"SeedAlone",
                [] {
                    DiceState state = StartUp(18'446'744'073'709'551'615u);
                    return state;
                },
                std::nullopt, "Seed of this run: 18446744073709551615."},
        RunCase{"StoppedAtTheNumber",
                [] {
                    DiceState state = WithThrows("One Die", {{2, 400}, {5, 600}});
                    ChooseStopAfter(state, 1'000);
                    StartWithSeed(state, 7);
                    return state;
                },
                std::nullopt, "Stopped at the 1,000 throws asked for. Seed of this run: 7."},
        RunCase{"StoppedPastTheNumber",
                [] {
                    DiceState state = WithThrows("One Die", {{2, 30'000}});
                    ChooseStopAfter(state, 10'000);
                    StartWithSeed(state, 7);
                    return state;
                },
                std::nullopt,
                "Stopped at 30,000 throws, past the 10,000 asked for. Seed of this run: 7."},
        RunCase{"NotYetAtTheNumber",
                [] {
                    DiceState state = WithThrows("One Die", {{2, 99}});
                    ChooseStopAfter(state, 100);
                    StartWithSeed(state, 7);
                    return state;
                },
                std::nullopt, "Seed of this run: 7."},
        RunCase{"ThrowsNeeded", [] { return LoadedTwoDice(0); }, 135,
                "About 140 throws tell these dice from fair ones 8 times in 10 at the 5% level. "
                "Seed of this run: 987654321."},
        RunCase{"NoThrowsEnough", [] { return LoadedTwoDice(0); }, std::nullopt,
                "No number of throws up to 1,000,000,000 tells these dice from fair ones 8 times "
                "in 10 at the 5% level. Seed of this run: 987654321."},
        RunCase{"StoppedAndThrowsNeeded",
                [] {
                    DiceState state = LoadedTwoDice(100);
                    ChooseStopAfter(state, 100);
                    return state;
                },
                4'148,
                "Stopped at the 100 throws asked for. About 4,200 throws tell these dice from "
                "fair ones 8 times in 10 at the 5% level. Seed of this run: 987654321."},
        RunCase{"NothingNeededWhileTheWeightsAreHidden",
                [] {
                    DiceState state = LoadedTwoDice(0);
                    HideTheWeights(state, true);
                    return state;
                },
                135, "Seed of this run: 987654321."},
        RunCase{"NothingNeededForDiceThatFallAsFair",
                [] {
                    DiceState state = LoadedTwoDice(0);
                    state.faceLabels = {1, 1, 3, 4, 5, 6};
                    state.faceWeights = {2, 0, 1, 1, 1, 1};
                    UpdateProbabilities(state);
                    return state;
                },
                std::nullopt, "Seed of this run: 987654321."}),
    CaseName());

// The README quotes this sentence: the throws needed worked out for the dice, 151, said as the
// description rounds them up.
TEST(RunDescription, TellsTheThrowsNeededWorkedOutForTwoLoadedDice) {
    const DiceState state = LoadedTwoDice(0);
    const DiceInForce dice = DiceInForceOf(state);
    const std::optional<std::int64_t> needed = ThrowsNeededOf(
        ExactDistributionOf(dice).probability, ExactDistributionOf(FairDiceOf(dice)).probability);
    EXPECT_EQ(needed, 151);
    EXPECT_EQ(RunDescription(state, needed),
              "About 160 throws tell these dice from fair ones 8 times in 10 at the 5% level. "
              "Seed of this run: 987654321.");
}

TEST(StoppedTip, SaysWhyAndWhatLetsThrowingGoOn) {
    DiceState state = WithThrows("One Die", {{2, 100}});
    ChooseStopAfter(state, 100);
    EXPECT_EQ(StoppedTip(state),
              "Stopped at the 100 throws asked for. To throw again: Reset, choose another number "
              "of dice, or choose a larger number or Never under Stop After in the chart's menu.");
}

}  // namespace
}  // namespace rollwick
