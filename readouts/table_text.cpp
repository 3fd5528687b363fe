// SPDX-License-Identifier: MIT
#include "readouts/table_text.h"

#include "readouts/numbers.h"

namespace rollwick {
namespace {

/// How the fields and lines of a table are written out.
struct TableForm {
    char separator;
    std::string_view lineEnd;
    std::string_view decimalPoint;  ///< stands for "." in the numbers
};

/// The shortest exact form, so that a spreadsheet reads back the very double written.
std::string NumberText(double value, std::string_view decimalPoint) {
    std::string text = ShortestText(value);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalPoint);
    }
    return text;
}

std::string FieldText(const TableField& field, std::string_view decimalPoint) {
    if (const auto* whole = std::get_if<std::int64_t>(&field)) return std::to_string(*whole);
    if (const auto* bits = std::get_if<std::uint64_t>(&field)) return std::to_string(*bits);
    if (const auto* number = std::get_if<double>(&field)) return NumberText(*number, decimalPoint);
    return {};
}

template <typename Fields, typename Text>
void AddLine(std::string& text, const Fields& fields, const TableForm& form, Text fieldText) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += form.separator;
        text += fieldText(fields[i]);
    }
    text += form.lineEnd;
}

std::string TextOf(const Table& table, const TableForm& form) {
    std::string text;
    AddLine(text, table.header, form, [](std::string_view name) { return name; });
    for (const auto& row : table.rows) {
        AddLine(text, row, form,
                [&](const TableField& field) { return FieldText(field, form.decimalPoint); });
    }
    return text;
}

}  // namespace

std::string CsvText(const Table& table) {
    return TextOf(table, {',', "\r\n", "."});
}

std::string TabSeparatedText(const Table& table, std::string_view decimalPoint) {
    return TextOf(table, {'\t', "\n", decimalPoint});
}

}  // namespace rollwick
