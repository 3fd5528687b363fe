// SPDX-License-Identifier: MIT
// Rollwick: the running record as a table for a spreadsheet, beside the exact mean and its band.
#pragma once

#include <vector>

#include "readouts/table_text.h"
#include "sim/running_record.h"

namespace rollwick {

/// The rows under the header "throws", "mean", "exact_mean", "band_low", "band_high",
/// "p_value", "log10_evidence", the throws as a whole number, the p-value empty where there is
/// none and an infinite evidence as "inf"; a withheld row (RecordRow) has everything after its
/// mean empty. For CsvText() and TabSeparatedText().
Table RecordTableOf(const std::vector<RecordRow>& rows);

}  // namespace rollwick
