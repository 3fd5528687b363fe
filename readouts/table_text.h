// SPDX-License-Identifier: MIT
// Rollwick: tables as text for a spreadsheet, as CSV for files or tab-separated for the
// clipboard, the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rollwick {

/// One field of a table: nothing, a whole number, a whole number of 64 bits without a sign (a
/// seed), or a number with a fractional part.
using TableField = std::variant<std::monostate, std::int64_t, std::uint64_t, double>;

/// A table of fields under a header. The header's names hold no separator, quote or line end.
struct Table {
    std::vector<std::string_view> header;
    std::vector<std::vector<TableField>> rows;
};

/// The table as CSV after RFC 4180: the header line, then one record per row, fields joined by
/// commas and each line ended by CR LF. A whole number is written as its digits, a fractional
/// one in the shortest form that reads back as the same double, with "." as the decimal point
/// whatever the locale, and nothing as an empty field.
std::string CsvText(const Table& table);

/// The same lines with tabs between the fields and LF line ends, as a spreadsheet takes them
/// from the clipboard; `decimalPoint` stands for "." so that a spreadsheet working in the
/// user's locale reads the numbers as numbers.
std::string TabSeparatedText(const Table& table, std::string_view decimalPoint);

}  // namespace rollwick
