// SPDX-License-Identifier: MIT
#include "readouts/convergence_lines.h"

#include <algorithm>

namespace rollwick {

ConvergenceLines ConvergenceLinesOf(const std::vector<RecordRow>& rows,
                                    const std::vector<std::int64_t>& changes) {
    const std::size_t bandStep = std::max<std::size_t>(1, rows.size() / kBandPoints);
    const std::size_t lineStep = std::max<std::size_t>(1, rows.size() / kLinePoints);
    ConvergenceLines lines;
    lines.mean.reserve(rows.size());
    double bottom = 0.0;
    double top = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordRow& row = rows[i];
        const auto n = static_cast<double>(row.throws);
        const bool first = i == 0 || row.segment != rows[i - 1].segment;
        const bool last = i + 1 == rows.size() || row.segment != rows[i + 1].segment;
        if (i > 0 && first) {
            const auto at = static_cast<double>(changes[row.segment - 1]);
            lines.exactMean.push_back({at, rows[i - 1].exactMean});
            lines.exactMean.push_back({at, row.exactMean});
        }
        const bool keptByPlace = i % lineStep == 0 || i + 1 == rows.size();
        if (first || last || keptByPlace) lines.mean.push_back({n, row.mean});
        if (keptByPlace && row.pValue) lines.pValue.push_back({n, *row.pValue});
        if (first || last) lines.exactMean.push_back({n, row.exactMean});
        if (first || last || i % bandStep == 0) {
            lines.bandLow.push_back({n, row.bandLow});
            lines.bandHigh.push_back({n, row.bandHigh});
        }
        bottom =
            i == 0 ? std::min(row.mean, row.bandLow) : std::min({bottom, row.mean, row.bandLow});
        top = i == 0 ? std::max(row.mean, row.bandHigh) : std::max({top, row.mean, row.bandHigh});
    }
    const double margin = top > bottom ? (top - bottom) / 20 : 1.0;
    lines.meanAxisLow = bottom - margin;
    lines.meanAxisHigh = top + margin;
    return lines;
}

}  // namespace rollwick
