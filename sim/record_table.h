// SPDX-License-Identifier: MIT
// Rollwick: the running record as a table for a spreadsheet, beside the exact mean and its band.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/running_record.h"

namespace rollwick {

/// The rows as CSV after RFC 4180: a header row
/// "throws,mean,exact_mean,band_low,band_high,p_value", then one record per row, each line ended
/// by CR LF; numbers with "." as the decimal point whatever the locale, in the shortest form
/// that reads back as the same double; the p-value empty where there is none.
std::string CsvText(const std::vector<RecordRow>& rows);

/// The same table with tabs between the fields and LF line ends, as a spreadsheet takes it from
/// the clipboard, with `decimalPoint` for ".".
std::string TabSeparatedText(const std::vector<RecordRow>& rows, std::string_view decimalPoint);

}  // namespace rollwick
