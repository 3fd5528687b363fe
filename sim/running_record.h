// SPDX-License-Identifier: MIT
// Rollwick: the running record of how the throws close in on the exact distribution. It keeps
// a point at checkpoints of the count N since the last reset: every N up to 100, then each N at
// least 1% past the last point, so that it holds under 1,800 points by N = 2^31. The engine
// splits its bursts at the checkpoints, so a flat-out run records its first throws too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/evidence.h"
#include "stats/sums.h"

namespace rollwick {

struct DiceState;

/// One point of the running record: the thrown sums after `throws` throws since the last reset.
struct RecordedPoint {
    std::int64_t throws = 0;
    double mean = 0.0;
    /// The p-value of the fit to the dice tested against at that count; none while there are
    /// too few throws for the test.
    std::optional<double> pValue;
    /// log10 of the evidence against the dice tested against at that count (EvidenceAgainst):
    /// 0 before any throw, +infinity once a sum they cannot throw has been thrown.
    double log10Evidence = 0.0;
};

/// A stretch of the running record over which the dice tested against stayed the same. The
/// counts are kept across it, so the throws before it count in its fit too.
struct RecordSegment {
    std::int64_t from = 0;                          ///< the throws counted when these dice came in
    std::size_t firstPoint = 0;                     ///< the index in `points` of its first point
    std::array<double, kFaceCount> probs{};         ///< the dice tested against: their
    std::array<std::int16_t, kFaceCount> labels{};  ///< probabilities and labels
    SumTable<double> probability{};                 ///< P(s) of their sum
    double exactMean = 0.0;
    double exactSd = 0.0;
    EvidenceAgainst evidence;  ///< formed once for these dice
};

struct DiceInForce;

/// The segment of `dice` (the dice tested against) that begins at `from` throws with the point
/// of index `firstPoint`: their probabilities and labels, and all formed from them once. Their
/// weights go into nothing of it.
RecordSegment RecordSegmentOf(const DiceInForce& dice, std::int64_t from, std::size_t firstPoint);

/// How the throws since the last reset closed in on the exact distribution: points at the
/// checkpoints of the count, in segments of the same dice.
struct RunningRecord {
    std::vector<RecordedPoint> points;
    std::vector<RecordSegment> segments;
    std::int64_t nextCheckpoint = 1;  ///< the count at which the next point is due
    /// The DiceChanges::testedAgainst count that the last segment took in.
    std::uint64_t diceChangesTakenIn = 0;
};

/// The count up to which every count is a checkpoint.
inline constexpr std::int64_t kEveryCountUpTo = 100;

/// The first checkpoint after a point at `throws` (at least 0): the next count up to
/// kEveryCountUpTo, beyond it the least count at least 1% past `throws`.
std::int64_t NextCheckpointAfter(std::int64_t throws);

/// Brings the record in line with the state. When the dice tested against have changed since the
/// last segment was begun (DiceChanged(), or no segment yet) and differ from its dice, it ends
/// that segment with a point at the present count (unless it has one
/// there already, or there are no throws) and starts a new one there; a segment that never got
/// a point gives way to the new one, or to the one before it when the dice are those again. Then,
/// when the count stands at or past the next checkpoint, it records a point there. Changes nothing
/// else.
void KeepRecord(DiceState& state);

/// How many throws may be counted before the next checkpoint is due; at least 1.
std::int64_t ThrowsBeforeTheCheckpoint(const DiceState& state);

/// Empties the record, as a reset of the histogram does.
void ClearRecord(DiceState& state);

/// How far the band around the exact mean reaches either side of it, in standard errors.
inline constexpr double kBandStandardErrors = 2.0;

/// One point of the record as it is read, with the exact values of its segment. While the
/// weights are hidden, a segment tested against dice that are not fair has everything formed
/// against those dice withheld: `withheld` is set, the exact mean, the standard error and the
/// band are 0, and the p-value and the evidence are empty, so that no view can show them.
struct RecordRow {
    std::int64_t throws = 0;
    double mean = 0.0;
    double exactMean = 0.0;
    /// The standard error of the mean of `throws` throws: sd / sqrt(throws), sd that of the
    /// exact sum.
    double standardError = 0.0;
    double bandLow = 0.0;   ///< exact mean - kBandStandardErrors standard errors
    double bandHigh = 0.0;  ///< exact mean + kBandStandardErrors standard errors
    std::optional<double> pValue;
    std::size_t segment = 0;  ///< the index of its segment in the record
    std::optional<double> log10Evidence{};
    bool withheld = false;

    friend bool operator==(const RecordRow&, const RecordRow&) = default;
};

/// Every recorded point in order of the count, then one at the present count formed from the
/// counts as they stand, unless the last segment has a point there already; nothing while
/// there are no throws. Read after KeepRecord(), it always ends at the count the chart shows.
/// While `state.weightsHidden`, the rows of segments tested against dice that are not fair are
/// withheld (RecordRow); showing the weights again gives them back whole.
std::vector<RecordRow> RecordRowsOf(const DiceState& state);

/// The counts at which the dice tested against changed while the counts were kept: where each
/// segment after the first begins, in order.
std::vector<std::int64_t> DiceChangesOf(const RunningRecord& record);

}  // namespace rollwick
