// SPDX-License-Identifier: MIT
#include "readouts/face_table.h"

namespace rollwick {

Table FaceTableOf(const std::array<FaceRow, kFaceCount>& rows) {
    Table table{{"face", "label", "count", "observed_fraction", "exact_probability",
                 "expected_count", "contribution", "estimate_low", "estimate_high",
                 "posterior_mean", "posterior_low", "posterior_high"},
                {}};
    for (const FaceRow& row : rows) {
        table.rows.push_back({std::int64_t{row.face}, std::int64_t{row.label}, row.count,
                              row.observedFraction, row.exactProbability, row.expectedCount,
                              row.contribution ? TableField{*row.contribution} : TableField{},
                              row.estimate.simultaneous.low, row.estimate.simultaneous.high,
                              row.estimate.posteriorMean, row.estimate.posterior.low,
                              row.estimate.posterior.high});
    }
    return table;
}

}  // namespace rollwick
