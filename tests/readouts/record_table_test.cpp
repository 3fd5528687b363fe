// SPDX-License-Identifier: MIT
#include "readouts/record_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace rollwick {
namespace {

// One fair die (exact mean 3.5, sd 1.7078) made simple: after one throw of 6 the band is taken
// as 3.5 -/+ 3.25, after four throws as 3.5 -/+ 1.75, with a p-value only at the second and
// evidence made simple too.
std::vector<RecordRow> TwoRows() {
    return {{.throws = 1,
             .mean = 6,
             .exactMean = 3.5,
             .bandLow = 0.25,
             .bandHigh = 6.75,
             .pValue = std::nullopt,
             .log10Evidence = 0.5},
            {.throws = 4,
             .mean = 3.25,
             .exactMean = 3.5,
             .bandLow = 1.75,
             .bandHigh = 5.25,
             .pValue = 0.125,
             .log10Evidence = -0.25}};
}

TEST(RecordTable, CsvHasTheHeaderAndARecordPerPointWithNoPValueLeftEmpty) {
    EXPECT_EQ(CsvText(RecordTableOf(TwoRows())),
              "throws,mean,exact_mean,band_low,band_high,p_value,log10_evidence\r\n"
              "1,6,3.5,0.25,6.75,,0.5\r\n"
              "4,3.25,3.5,1.75,5.25,0.125,-0.25\r\n");
}

TEST(RecordTable, TabSeparatedTextTakesTheDecimalPointItIsGiven) {
    EXPECT_EQ(TabSeparatedText(RecordTableOf(TwoRows()), ","),
              "throws\tmean\texact_mean\tband_low\tband_high\tp_value\tlog10_evidence\n"
              "1\t6\t3,5\t0,25\t6,75\t\t0,5\n"
              "4\t3,25\t3,5\t1,75\t5,25\t0,125\t-0,25\n");
}

TEST(RecordTable, NumbersReadBackAsTheSameDoubles) {
    std::vector<RecordRow> rows = TwoRows();
    rows[1].mean = 1.0 / 3;
    rows[1].pValue = 1e-300;
    const std::string csv = CsvText(RecordTableOf(rows));
    EXPECT_EQ(csv.substr(csv.rfind("\r\n4,")),
              "\r\n4,0.3333333333333333,3.5,1.75,5.25,1e-300,-0.25\r\n");
}

// A sum the dice tested against cannot throw leaves no odds at all.
TEST(RecordTable, InfiniteEvidenceReadsAsInf) {
    std::vector<RecordRow> rows = TwoRows();
    rows[1].log10Evidence = std::numeric_limits<double>::infinity();
    const std::string csv = CsvText(RecordTableOf(rows));
    EXPECT_EQ(csv.substr(csv.rfind("\r\n4,")), "\r\n4,3.25,3.5,1.75,5.25,0.125,inf\r\n");
}

// While the weights are hidden, a point formed against them keeps only what was thrown.
TEST(RecordTable, WithheldRowsKeepOnlyTheThrowsAndTheMean) {
    std::vector<RecordRow> rows = TwoRows();
    rows[0].withheld = true;
    EXPECT_EQ(CsvText(RecordTableOf(rows)),
              "throws,mean,exact_mean,band_low,band_high,p_value,log10_evidence\r\n"
              "1,6,,,,,\r\n"
              "4,3.25,3.5,1.75,5.25,0.125,-0.25\r\n");
}

}  // namespace
}  // namespace rollwick
