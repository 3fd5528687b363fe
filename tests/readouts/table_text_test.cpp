// SPDX-License-Identifier: MIT
#include "readouts/table_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/case_name.h"

namespace rollwick {
namespace {

// One table of every kind of field, whole numbers past 2^53 among them, which a double would
// round.
Table EveryKindOfField() {
    return {{"n", "x", "empty"},
            {{std::int64_t{9'007'199'254'740'993}, 0.1, TableField{}},
             {std::int64_t{-3}, 2.5e-10, 1.0}}};
}

struct FormCase {
    const char* name;
    bool csv;
    const char* decimalPoint;  ///< for the tab-separated form
    const char* text;
};

class TableForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(TableForms, WriteTheHeaderThenEveryRowInTheirForm) {
    const FormCase& c = GetParam();
    const Table table = EveryKindOfField();
    EXPECT_EQ(c.csv ? CsvText(table) : TabSeparatedText(table, c.decimalPoint), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TableForms,
    ::testing::Values(FormCase{"Csv", true, "",
                               "n,x,empty\r\n9007199254740993,0.1,\r\n-3,2.5e-10,1\r\n"},
                      FormCase{"TabsWithAPoint", false, ".",
                               "n\tx\tempty\n9007199254740993\t0.1\t\n-3\t2.5e-10\t1\n"},
                      FormCase{"TabsWithAComma", false, ",",
                               "n\tx\tempty\n9007199254740993\t0,1\t\n-3\t2,5e-10\t1\n"}),
    testing::CaseName{});

TEST(TableText, ATableWithNoRowsIsItsHeaderAlone) {
    EXPECT_EQ(CsvText({{"sum", "count"}, {}}), "sum,count\r\n");
    EXPECT_EQ(TabSeparatedText({{"sum", "count"}, {}}, ","), "sum\tcount\n");
}

}  // namespace
}  // namespace rollwick
