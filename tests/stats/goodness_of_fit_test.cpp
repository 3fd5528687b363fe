// SPDX-License-Identifier: MIT
#include "stats/goodness_of_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

SumTable<std::int64_t> CountsOf(const std::vector<std::pair<int, std::int64_t>>& sums) {
    SumTable<std::int64_t> counts{};
    for (const auto& [sum, throws] : sums) counts[sum] = throws;
    return counts;
}

SumTable<double> ProbabilitiesOf(const std::vector<std::pair<int, double>>& sums) {
    SumTable<double> p{};
    for (const auto& [sum, chance] : sums) p[sum] = chance;
    return p;
}

SumTable<double> FairDie() {
    return ProbabilitiesOf(
        {{1, 1 / 6.0}, {2, 1 / 6.0}, {3, 1 / 6.0}, {4, 1 / 6.0}, {5, 1 / 6.0}, {6, 1 / 6.0}});
}

struct TableCase {
    const char* name;
    double chiSquare;
    int degreesOfFreedom;
    double pValue;
};

class PublishedTable : public ::testing::TestWithParam<TableCase> {};

// The critical values of the chi-square distribution as tables print them, to three decimals:
// the p-value of each must come back to within that rounding.
TEST_P(PublishedTable, GivesTheUpperTail) {
    const TableCase& c = GetParam();
    EXPECT_NEAR(ChiSquarePValue(c.chiSquare, c.degreesOfFreedom), c.pValue, 2e-4);
}

INSTANTIATE_TEST_SUITE_P(
    CriticalValues, PublishedTable,
    ::testing::Values(TableCase{"OneDegreeFivePercent", 3.841, 1, 0.05},
                      TableCase{"OneDegreeTenPercent", 2.706, 1, 0.10},
                      TableCase{"FiveDegreesOnePercent", 15.086, 5, 0.01},
                      TableCase{"TenDegreesFivePercent", 18.307, 10, 0.05},
                      TableCase{"TenDegreesNinetyFivePercent", 3.940, 10, 0.95},
                      TableCase{"FortyDegreesPointOnePercent", 73.402, 40, 0.001},
                      TableCase{"NothingAtAll", 0.0, 4, 1.0}),
    CaseName());

TEST(GoodnessOfFit, PoolsNeighboursUntilEachCellExpectsFive) {
    // N = 20 over P = 0.1, 0.4, 0.4, 0.1: expected 2, 8, 8, 2. Sum 1 expects too few and joins
    // sum 2 (10); sum 3 stands alone (8); sum 4 is left over at the top and joins sum 3 (10).
    // Observed 3 + 5 = 8 and 9 + 3 = 12: chi-square (8 - 10)^2 / 10 + (12 - 10)^2 / 10 = 0.8 on
    // one degree of freedom, whose upper tail is erfc(sqrt(0.4)).
    const auto fit = FitOf(CountsOf({{1, 3}, {2, 5}, {3, 9}, {4, 3}}),
                           ProbabilitiesOf({{1, 0.1}, {2, 0.4}, {3, 0.4}, {4, 0.1}}));
    ASSERT_TRUE(fit.has_value());
    EXPECT_NEAR(fit->chiSquare, 0.8, 1e-12);
    EXPECT_EQ(fit->degreesOfFreedom, 1);
    EXPECT_NEAR(fit->pValue, std::erfc(std::sqrt(0.4)), 1e-12);
}

TEST(GoodnessOfFit, IsNoTestWithFewerThanTwoCells) {
    EXPECT_FALSE(FitOf(SumTable<std::int64_t>{}, FairDie()).has_value()) << "no throws";
    // Nine throws expect 1.5 a face: sums 1 to 4 make one cell (6), and 5 and 6 (3) join it.
    EXPECT_FALSE(FitOf(CountsOf({{1, 2}, {3, 3}, {4, 1}, {6, 3}}), FairDie()).has_value());
    // Twelve expect 2 a face: sums 1 to 3 and 4 to 6 make two cells of 6.
    const auto fit = FitOf(CountsOf({{1, 2}, {3, 3}, {4, 1}, {6, 6}}), FairDie());
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->degreesOfFreedom, 1);
    EXPECT_NEAR(fit->chiSquare, 1.0 / 6 + 1.0 / 6, 1e-12);  // 5 and 7 against 6 each
}

TEST(GoodnessOfFit, ThrowsAtAnImpossibleSumCountInNButInNoCell) {
    // Forty throws, twenty of them at a sum the present die cannot throw: each of the two cells
    // expects 20 and holds 10.
    const auto fit =
        FitOf(CountsOf({{1, 10}, {2, 10}, {5, 20}}), ProbabilitiesOf({{1, 0.5}, {2, 0.5}}));
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->degreesOfFreedom, 1);
    EXPECT_NEAR(fit->chiSquare, 10.0, 1e-12);
}

// The fault guarded against: a cell closed only above five expected throws. Twenty throws of
// P = 1/4, 1/4, 1/2 expect exactly 5, 5 and 10, three cells of their own; observed 2, 8 and 10
// give (3^2 + 3^2) / 5 = 3.6 on two degrees of freedom, whose upper tail is e^-1.8.
TEST(GoodnessOfFit, ACellExpectingExactlyFiveStandsAlone) {
    const auto fit = FitOf(CountsOf({{1, 2}, {2, 8}, {3, 10}}),
                           ProbabilitiesOf({{1, 0.25}, {2, 0.25}, {3, 0.5}}));
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->degreesOfFreedom, 2);
    EXPECT_NEAR(fit->chiSquare, 3.6, 1e-12);
    EXPECT_NEAR(fit->pValue, std::exp(-1.8), 1e-12);
}

// The fault guarded against: throws at an impossible sum pooled into the cell after it. Forty
// throws of P(1) = P(3) = 1/2, with 20 of them at the impossible sum 2: the cells of 1 and 3
// expect 20 each and hold 15 and 5, so chi-square is (25 + 225) / 20 = 12.5; the 20 throws at
// 2 pooled with 3 would make it 2.5.
TEST(GoodnessOfFit, ThrowsAtAnImpossibleSumJoinNoCellBetweenTwo) {
    const auto fit =
        FitOf(CountsOf({{1, 15}, {2, 20}, {3, 5}}), ProbabilitiesOf({{1, 0.5}, {3, 0.5}}));
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->degreesOfFreedom, 1);
    EXPECT_NEAR(fit->chiSquare, 12.5, 1e-12);
}

struct PoolingCase {
    const char* name;
    std::vector<std::pair<int, double>> probability;
    double throws;
    std::vector<std::pair<int, int>> cellOf;  ///< each sum with P(s) > 0 and its cell
    int cells;
};

class Pools : public ::testing::TestWithParam<PoolingCase> {};

TEST_P(Pools, NeighboursUntilEachCellExpectsFive) {
    const PoolingCase& c = GetParam();
    const Pooling pooling = PoolingOf(ProbabilitiesOf(c.probability), c.throws);
    std::vector<int> cellOf(kMaxSum + 1, -1);
    for (const auto& [sum, cell] : c.cellOf) cellOf[sum] = cell;
    EXPECT_EQ(pooling.cellOf, cellOf);
    EXPECT_EQ(pooling.cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    GoodnessOfFit, Pools,
    ::testing::Values(
        PoolingCase{
            "EachAloneAtFive", {{1, 0.25}, {2, 0.25}, {3, 0.5}}, 20, {{1, 0}, {2, 1}, {3, 2}}, 3},
        PoolingCase{"PairsBelowFive",
                    {{1, 0.25}, {2, 0.25}, {3, 0.25}, {4, 0.25}},
                    16,
                    {{1, 0}, {2, 0}, {3, 1}, {4, 1}},
                    2},
        PoolingCase{"RemainderJoinsTheCellBelow",
                    {{1, 0.1}, {2, 0.4}, {3, 0.4}, {4, 0.1}},
                    20,
                    {{1, 0}, {2, 0}, {3, 1}, {4, 1}},
                    2},
        PoolingCase{"ImpossibleSumsInNoCell", {{2, 0.5}, {5, 0.5}}, 40, {{2, 0}, {5, 1}}, 2},
        PoolingCase{"TooFewForOneCell", {{1, 0.5}, {2, 0.5}}, 4, {}, 0}),
    CaseName());

}  // namespace
}  // namespace rollwick
