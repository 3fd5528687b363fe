// SPDX-License-Identifier: MIT
// Rows of a table of cases, named and printed by their `name` field: in the names of the tests
// and wherever GoogleTest shows a parameter (a failure, --gtest_list_tests), which would
// otherwise be a dump of the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace rollwick::testing {

/// A row of a table whose `name` says what the row tries, unique within its table.
template <class Case>
concept NamedCase = requires(const Case& row) {
    { row.name } -> std::convertible_to<std::string_view>;
};

/// Prints a row as its name. GoogleTest finds it by argument-dependent lookup, in the namespace
/// of the row: here for the tables of the support library, and in the test files' unnamed
/// namespace through the using-declaration at the end of this header.
template <NamedCase Case>
void PrintTo(const Case& row, std::ostream* out) {
    *out << std::string_view(row.name);
}

namespace lookup {
// Hides every other PrintTo from ordinary lookup, so that only argument-dependent lookup,
// as GoogleTest's own, can satisfy the concept below.
void PrintTo() = delete;

template <class Case>
concept PrintedByName = requires(const Case& row, std::ostream* out) {
    PrintTo(row, out);
};
}  // namespace lookup

/// Names each row of a parameterised test after its `name`, as the last argument of
/// INSTANTIATE_TEST_SUITE_P. A table whose rows GoogleTest would print as bytes fails to build.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        static_assert(lookup::PrintedByName<Case>,
                      "GoogleTest cannot find the row printer: declare the rows in the test "
                      "file's unnamed namespace inside rollwick, or say there "
                      "`using rollwick::testing::PrintTo;`");
        return std::string(row.param.name);
    }
};

}  // namespace rollwick::testing

// Every test file keeps its tables in its unnamed namespace inside rollwick, and a translation
// unit has one unnamed namespace there however often it is opened, so this reaches them all.
namespace rollwick {
namespace {
using testing::PrintTo;
}  // namespace
}  // namespace rollwick
