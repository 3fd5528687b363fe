// SPDX-License-Identifier: MIT
#include "sim/record_table.h"

#include <utility>

#include "sim/table_text.h"

namespace rollwick {
namespace {

// Both exports build their rows here, so they share columns and order and differ only in what
// `form` carries.
std::string Table(const std::vector<RecordRow>& rows, const TableForm& form) {
    std::vector<std::vector<std::string>> fields;
    fields.reserve(rows.size());
    for (const RecordRow& row : rows) {
        std::vector<std::string> line{std::to_string(row.throws)};
        // This order must match the header names passed to TableText below, since fields are
        // matched to columns by position alone.
        for (const double number : {row.mean, row.exactMean, row.bandLow, row.bandHigh}) {
            line.push_back(NumberText(number, form.decimalPoint));
        }
        // A missing p-value still adds an empty field, so every row keeps six.
        line.push_back(row.pValue ? NumberText(*row.pValue, form.decimalPoint) : std::string());
        fields.push_back(std::move(line));
    }
    return TableText({"throws", "mean", "exact_mean", "band_low", "band_high", "p_value"}, fields,
                     form);
}

}  // namespace

std::string CsvText(const std::vector<RecordRow>& rows) {
    return Table(rows, kCsv);
}

std::string TabSeparatedText(const std::vector<RecordRow>& rows, std::string_view decimalPoint) {
    return Table(rows, {'\t', "\n", decimalPoint});
}

}  // namespace rollwick
