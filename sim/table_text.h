// SPDX-License-Identifier: MIT
// Rollwick: tables as text for a spreadsheet, as CSV or tab-separated, the same in every locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rollwick {

/// How the fields and lines of a table are written out.
struct TableForm {
    char separator;
    std::string_view lineEnd;
    std::string_view decimalPoint;  ///< stands for "." in the numbers
};

/// CSV after RFC 4180: commas, CR LF line ends and "." as the decimal point.
inline constexpr TableForm kCsv{',', "\r\n", "."};

/// `value` in the shortest form that reads back as the same double, with `decimalPoint` for
/// ".". std::to_chars ignores the locale, so the text is the same everywhere.
std::string NumberText(double value, std::string_view decimalPoint);

/// The header line, then one line per row, each of them fields joined by the form's separator
/// and ended by its line end. The fields hold no separator, quote or line end.
std::string TableText(const std::vector<std::string_view>& header,
                      const std::vector<std::vector<std::string>>& rows, const TableForm& form);

}  // namespace rollwick
