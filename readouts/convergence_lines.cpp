// SPDX-License-Identifier: MIT
#include "readouts/convergence_lines.h"

#include <algorithm>
#include <cmath>

#include "stats/evidence.h"

namespace rollwick {
namespace {

/// The evidence's axis, and an infinite evidence placed at its top.
void PlaceTheEvidence(ConvergenceLines& lines, double least, double most) {
    const double margin = (most - least) / 10;
    lines.evidenceAxisLow = least - margin;
    lines.evidenceAxisHigh = most + margin;
    for (std::vector<LinePoint>* line : {&lines.evidence, &lines.evidenceCrossings}) {
        for (LinePoint& point : *line) {
            if (std::isinf(point.value)) point.value = lines.evidenceAxisHigh;
        }
    }
}

}  // namespace

ConvergenceLines ConvergenceLinesOf(const std::vector<RecordRow>& rows,
                                    const std::vector<std::int64_t>& changes,
                                    std::size_t linePoints) {
    const std::size_t bandStep = std::max<std::size_t>(1, rows.size() / kBandPoints);
    const std::size_t lineStep =
        std::max<std::size_t>(1, rows.size() / std::max<std::size_t>(1, linePoints));
    const double rejectAt = std::log10(kEvidenceToReject);
    ConvergenceLines lines;
    lines.mean.reserve(rows.size());
    double bottom = 0.0;
    double top = 0.0;
    bool anyMean = false;
    double leastEvidence = 0.0;
    double mostEvidence = rejectAt;
    bool crossed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecordRow& row = rows[i];
        const auto n = static_cast<double>(row.throws);
        const bool first = i == 0 || row.segment != rows[i - 1].segment;
        const bool last = i + 1 == rows.size() || row.segment != rows[i + 1].segment;
        if (first) crossed = false;
        if (i > 0 && first && !row.withheld) {
            const auto at = static_cast<double>(changes[row.segment - 1]);
            if (!rows[i - 1].withheld) lines.exactMean.push_back({at, rows[i - 1].exactMean});
            lines.exactMean.push_back({at, row.exactMean});
        }
        const bool keptByPlace = i % lineStep == 0 || i + 1 == rows.size();
        if (first || last || keptByPlace) lines.mean.push_back({n, row.mean});
        bottom = anyMean ? std::min(bottom, row.mean) : row.mean;
        top = anyMean ? std::max(top, row.mean) : row.mean;
        anyMean = true;
        if (row.withheld) continue;
        if (keptByPlace && row.pValue) lines.pValue.push_back({n, *row.pValue});
        if (first || last) lines.exactMean.push_back({n, row.exactMean});
        if (first || last || i % bandStep == 0) {
            lines.bandLow.push_back({n, row.bandLow});
            lines.bandHigh.push_back({n, row.bandHigh});
        }
        bottom = std::min(bottom, row.bandLow);
        top = std::max(top, row.bandHigh);
        if (!row.log10Evidence) continue;
        const double evidence = *row.log10Evidence;
        if (keptByPlace) lines.evidence.push_back({n, evidence});
        if (!crossed && evidence >= rejectAt) {
            lines.evidenceCrossings.push_back({n, evidence});
            crossed = true;
        }
        if (std::isfinite(evidence)) {
            leastEvidence = std::min(leastEvidence, evidence);
            mostEvidence = std::max(mostEvidence, evidence);
        }
    }
    const double margin = top > bottom ? (top - bottom) / 20 : 1.0;
    lines.meanAxisLow = bottom - margin;
    lines.meanAxisHigh = top + margin;
    PlaceTheEvidence(lines, leastEvidence, mostEvidence);
    return lines;
}

AxisRange SumsThrown(const std::array<std::int16_t, kFaceCount>& labels, int diceCount) {
    const auto [least, greatest] = std::minmax_element(labels.begin(), labels.end());
    return {static_cast<double>(*least) * diceCount, static_cast<double>(*greatest) * diceCount};
}

AxisRange CutBandToSums(ConvergenceLines& lines, const AxisRange& sums) {
    for (std::vector<LinePoint>* edge : {&lines.bandLow, &lines.bandHigh}) {
        for (LinePoint& point : *edge) point.value = std::clamp(point.value, sums.low, sums.high);
    }
    AxisRange within = sums;
    for (const LinePoint& point : lines.mean) {
        within = {std::min(within.low, point.value), std::max(within.high, point.value)};
    }
    return within;
}

}  // namespace rollwick
