// SPDX-License-Identifier: MIT
#include "files/record_fields.h"

#include <QJsonArray>
#include <cmath>
#include <limits>
#include <numeric>

#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"

namespace rollwick {
namespace {

/// JSON has no infinity; the evidence is infinite once a sum the dice cannot throw was thrown.
const QString kInfinity = QStringLiteral("infinity");

/// The most points or segments a record may hold: far more than days of throwing make, and few
/// enough that a file's cap is the tighter bound.
constexpr qsizetype kMostEntries = 1'000'000;

/// How far a segment's probabilities may add up from 1: the rounding of six quotients.
constexpr double kProbabilitySlack = 1e-9;

QJsonArray PointOf(const RecordedPoint& point) {
    const QJsonValue pValue = point.pValue ? QJsonValue(*point.pValue) : QJsonValue();
    const QJsonValue evidence =
        std::isinf(point.log10Evidence) ? QJsonValue(kInfinity) : QJsonValue(point.log10Evidence);
    return {static_cast<qint64>(point.throws), point.mean, pValue, evidence};
}

QJsonObject SegmentOf(const RecordSegment& segment) {
    QJsonArray probs;
    QJsonArray labels;
    for (int k = 0; k < kFaceCount; ++k) {
        probs.append(segment.probs[k]);
        labels.append(segment.labels[k]);
    }
    return {{QStringLiteral("from"), static_cast<qint64>(segment.from)},
            {QStringLiteral("firstPoint"), static_cast<qint64>(segment.firstPoint)},
            {QStringLiteral("probs"), probs},
            {QStringLiteral("labels"), labels}};
}

/// One point, [throws, mean, p-value or null, log10 evidence or "infinity"], after a point at
/// `after` throws.
RecordedPoint ReadPoint(const QJsonValue& value, FieldFault& fault, int diceCount,
                        std::int64_t after, std::int64_t throws) {
    const QJsonArray entry = value.toArray();
    if (entry.size() != 4) {
        fault.raise(
            QStringLiteral("a point of the record is not [throws, mean, p-value, evidence]"));
        return {};
    }
    const std::optional<std::int64_t> count = WholeNumberOf(entry[0]);
    const double mean = entry[1].toDouble(std::nan(""));
    const double pValue = entry[2].toDouble(std::nan(""));
    const double evidence = entry[3] == QJsonValue(kInfinity)
                                ? std::numeric_limits<double>::infinity()
                                : entry[3].toDouble(std::nan(""));
    const bool pValueRead = entry[2].isNull() || (pValue >= 0.0 && pValue <= 1.0);
    if (!count || !std::isfinite(mean) || !pValueRead || std::isnan(evidence) ||
        evidence == -std::numeric_limits<double>::infinity()) {
        fault.raise(
            QStringLiteral("a point of the record is not [throws, mean, p-value, evidence]"));
        return {};
    }
    if (*count <= after || *count > throws) {
        fault.raise(QStringLiteral("the points of the record are not in order within the %1 throws")
                        .arg(Grouped(throws)));
    } else if (mean < diceCount * kLowestLabel || mean > diceCount * kHighestLabel) {
        fault.raise(QStringLiteral("a point of the record has a mean these dice cannot throw"));
    }
    return {.throws = *count,
            .mean = mean,
            .pValue = entry[2].isNull() ? std::nullopt : std::optional<double>(pValue),
            .log10Evidence = evidence};
}

/// One segment, its dice formed again as the record formed them.
RecordSegment ReadSegment(const QJsonValue& value, const QString& prefix, FieldFault& fault,
                          int diceCount) {
    CheckedFields fields(value.toObject(), prefix + QStringLiteral("segments."), fault);
    if (!value.isObject()) fault.raise(QStringLiteral("a segment of the record is not an object"));
    const std::int64_t from = fields.integer("from", 0, std::numeric_limits<std::int64_t>::max());
    const std::int64_t firstPoint = fields.integer("firstPoint", 0, kMostEntries);
    const std::vector<double> probs = fields.numbers("probs", kFaceCount, 0.0, 1.0);
    const std::vector<std::int64_t> labels =
        fields.integers("labels", kFaceCount, kLowestLabel, kHighestLabel);
    if (std::abs(std::accumulate(probs.begin(), probs.end(), 0.0) - 1.0) > kProbabilitySlack) {
        fault.raise(
            QStringLiteral("the probabilities of a segment of the record do not add up to 1"));
    }
    // A segment is formed from the probabilities alone (RecordSegmentOf); the file keeps no
    // weights for it, so they stand at 1.
    DiceInForce dice{.weights = {1, 1, 1, 1, 1, 1}, .count = diceCount};
    for (int k = 0; k < kFaceCount; ++k) {
        dice.probs[k] = probs[static_cast<std::size_t>(k)];
        dice.labels[k] = static_cast<std::int16_t>(labels[static_cast<std::size_t>(k)]);
    }
    return RecordSegmentOf(dice, from, static_cast<std::size_t>(firstPoint));
}

/// Faults a record whose segments do not begin at its first point and run on in order of the
/// count and of the points, or that has thrown without one.
void CheckSegments(const RunningRecord& record, FieldFault& fault, std::int64_t throws) {
    const auto& segments = record.segments;
    bool inOrder =
        segments.empty() ? record.points.empty() && throws == 0 : segments[0].firstPoint == 0;
    for (std::size_t i = 0; i < segments.size() && inOrder; ++i) {
        const RecordSegment& segment = segments[i];
        const bool last = i + 1 == segments.size();
        inOrder = segment.from <= throws && segment.firstPoint <= record.points.size() &&
                  (last || (segments[i + 1].from >= segment.from &&
                            segments[i + 1].firstPoint > segment.firstPoint)) &&
                  (segment.firstPoint == record.points.size() ||
                   record.points[segment.firstPoint].throws >= segment.from);
    }
    if (!inOrder) {
        fault.raise(
            QStringLiteral("the segments of the record do not follow its points and counts"));
    }
}

}  // namespace

QJsonObject RecordFieldOf(const RunningRecord& record) {
    QJsonArray points;
    for (const RecordedPoint& point : record.points) points.append(PointOf(point));
    QJsonArray segments;
    for (const RecordSegment& segment : record.segments) segments.append(SegmentOf(segment));
    return {{QStringLiteral("record"), QJsonObject{{QStringLiteral("points"), points},
                                                   {QStringLiteral("segments"), segments}}}};
}

RunningRecord ReadRecord(CheckedFields& fields, int diceCount, std::int64_t throws) {
    CheckedFields record = fields.inner("record");
    RunningRecord read;
    for (const QJsonValue& point : record.list("points", 0, kMostEntries)) {
        const std::int64_t after = read.points.empty() ? 0 : read.points.back().throws;
        read.points.push_back(ReadPoint(point, fields.fault(), diceCount, after, throws));
        if (fields.fault().raised()) return {};
    }
    for (const QJsonValue& segment : record.list("segments", 0, kMostEntries)) {
        read.segments.push_back(ReadSegment(segment, record.prefix(), fields.fault(), diceCount));
        if (fields.fault().raised()) return {};
    }
    CheckSegments(read, fields.fault(), throws);
    read.nextCheckpoint = read.points.empty() ? 1 : NextCheckpointAfter(read.points.back().throws);
    return read;
}

}  // namespace rollwick
