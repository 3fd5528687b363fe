// SPDX-License-Identifier: MIT
#include "readouts/record_table.h"

namespace rollwick {
namespace {

TableField FieldOf(const std::optional<double>& value) {
    return value ? TableField{*value} : TableField{};
}

}  // namespace

Table RecordTableOf(const std::vector<RecordRow>& rows) {
    Table table{
        {"throws", "mean", "exact_mean", "band_low", "band_high", "p_value", "log10_evidence"}, {}};
    table.rows.reserve(rows.size());
    for (const RecordRow& row : rows) {
        if (row.withheld) {
            table.rows.push_back({row.throws, row.mean, {}, {}, {}, {}, {}});
            continue;
        }
        table.rows.push_back({row.throws, row.mean, row.exactMean, row.bandLow, row.bandHigh,
                              FieldOf(row.pValue), FieldOf(row.log10Evidence)});
    }
    return table;
}

}  // namespace rollwick
