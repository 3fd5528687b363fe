// SPDX-License-Identifier: MIT
#include "readouts/counts_table.h"

#include <gtest/gtest.h>

#include "sim/face_weights.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

// One die with weights 1, 1, 2, 0, 0, 4 (P = 1/8, 1/8, 1/4, 0, 0, 1/2) and four throws: one 1,
// two 3s and one 6.
DiceState SmallHistogram() {
    DiceState state;
    state.faceWeights = {1, 1, 2, 0, 0, 4};
    UpdateProbabilities(state);
    state.sumCounts[1] = 1;
    state.sumCounts[3] = 2;
    state.sumCounts[6] = 1;
    return state;
}

std::vector<CountsRow> RowsOf(const DiceState& state) {
    return CountsRowsOf(state, ExactDistributionOf(DiceInForceOf(state)));
}

TEST(CountsTable, CsvHasTheHeaderAndARecordPerSum) {
    EXPECT_EQ(CsvText(CountsTableOf(RowsOf(SmallHistogram()))),
              "sum,count,observed_fraction,exact_probability,expected_count\r\n"
              "1,1,0.25,0.125,0.5\r\n"
              "2,0,0,0.125,0.5\r\n"
              "3,2,0.5,0.25,1\r\n"
              "4,0,0,0,0\r\n"
              "5,0,0,0,0\r\n"
              "6,1,0.25,0.5,2\r\n");
}

TEST(CountsTable, TabSeparatedTextTakesTheDecimalPointItIsGiven) {
    EXPECT_EQ(TabSeparatedText(CountsTableOf(RowsOf(SmallHistogram())), ","),
              "sum\tcount\tobserved_fraction\texact_probability\texpected_count\n"
              "1\t1\t0,25\t0,125\t0,5\n"
              "2\t0\t0\t0,125\t0,5\n"
              "3\t2\t0,5\t0,25\t1\n"
              "4\t0\t0\t0\t0\n"
              "5\t0\t0\t0\t0\n"
              "6\t1\t0,25\t0,5\t2\n");
}

TEST(CountsTable, RowsRunFromTheFewestToTheMostTheDiceCanThrow) {
    DiceState state;
    state.diceCount = 2;
    const auto rows = RowsOf(state);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().sum, 2);
    EXPECT_EQ(rows.back().sum, 12);
    EXPECT_DOUBLE_EQ(rows[5].exactProbability, 6.0 / 36);  // the sum 7
    EXPECT_EQ(rows[5].observedFraction, 0.0) << "no throws yet";
    EXPECT_EQ(CsvText(CountsTableOf(RowsOf(state))).substr(0, 66),
              "sum,count,observed_fraction,exact_probability,expected_count\r\n2,0,");
}

}  // namespace
}  // namespace rollwick
