// SPDX-License-Identifier: MIT
#include "sim/table_text.h"

#include <array>
#include <charconv>

namespace rollwick {
namespace {

template <typename Fields>
void AddLine(std::string& text, const Fields& fields, const TableForm& form) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += form.separator;
        text += fields[i];
    }
    text += form.lineEnd;
}

}  // namespace

std::string NumberText(double value, std::string_view decimalPoint) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalPoint);
    }
    return text;
}

std::string TableText(const std::vector<std::string_view>& header,
                      const std::vector<std::vector<std::string>>& rows, const TableForm& form) {
    std::string text;
    AddLine(text, header, form);
    for (const auto& row : rows) AddLine(text, row, form);
    return text;
}

}  // namespace rollwick
