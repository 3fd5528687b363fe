// SPDX-License-Identifier: MIT
#include "readouts/record_table.h"

namespace rollwick {

Table RecordTableOf(const std::vector<RecordRow>& rows) {
    Table table{{"throws", "mean", "exact_mean", "band_low", "band_high", "p_value"}, {}};
    table.rows.reserve(rows.size());
    for (const RecordRow& row : rows) {
        table.rows.push_back({row.throws, row.mean, row.exactMean, row.bandLow, row.bandHigh,
                              row.pValue ? TableField{*row.pValue} : TableField{}});
    }
    return table;
}

}  // namespace rollwick
