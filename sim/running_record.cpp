// SPDX-License-Identifier: MIT
#include "sim/running_record.h"

#include <algorithm>
#include <cmath>

#include "sim/dice_state.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

/// Weights that only divide out a common factor leave the throws as they were, so a segment
/// is the probabilities and labels of the faces, not their weights.
bool SameDice(const RecordSegment& segment, const DiceInForce& dice) {
    return segment.probs == dice.probs && segment.labels == dice.labels;
}

RecordedPoint PointOf(const DiceState& state, std::int64_t throws, const RecordSegment& segment) {
    const std::optional<GoodnessOfFit> fit = FitOf(state.sumCounts, segment.probability);
    return {.throws = throws,
            .mean = StatisticsOf(state.sumCounts).mean,
            .pValue = fit ? std::optional<double>(fit->pValue) : std::nullopt,
            .log10Evidence = segment.evidence.log10Of(state.sumCounts)};
}

/// Records a point at `throws`, the present count, in the last segment, and counts the next
/// checkpoint from it.
void RecordPoint(DiceState& state, std::int64_t throws) {
    RunningRecord& record = state.record;
    record.points.push_back(PointOf(state, throws, record.segments.back()));
    record.nextCheckpoint = NextCheckpointAfter(throws);
}

/// Fair dice have every face equally likely, so their probabilities tell nothing of weights
/// that are hidden.
bool TestedAgainstWeights(const RecordSegment& segment) {
    return std::any_of(segment.probs.begin(), segment.probs.end(),
                       [&](double p) { return p != segment.probs.front(); });
}

bool HasPointAt(const RunningRecord& record, std::int64_t throws) {
    return record.points.size() > record.segments.back().firstPoint &&
           record.points.back().throws == throws;
}

/// Begins a segment at `throws`, the present count, for the dice tested against, unless they
/// are those of the last segment.
void TakeInTheDice(DiceState& state, std::int64_t throws) {
    RunningRecord& record = state.record;
    const DiceInForce dice = DiceTestedAgainstOf(state);
    if (!record.segments.empty() && SameDice(record.segments.back(), dice)) return;
    if (!record.segments.empty()) {
        // The last point may stand at this count already, in this segment or before it.
        const bool pointHere = !record.points.empty() && record.points.back().throws == throws;
        if (throws > 0 && !pointHere) RecordPoint(state, throws);
        if (record.segments.back().firstPoint == record.points.size()) record.segments.pop_back();
    }
    // A change undone before the next throw goes back to the segment it left.
    if (record.segments.empty() || !SameDice(record.segments.back(), dice)) {
        record.segments.push_back(RecordSegmentOf(dice, throws, record.points.size()));
    }
}

}  // namespace

RecordSegment RecordSegmentOf(const DiceInForce& dice, std::int64_t from, std::size_t firstPoint) {
    const ExactDistribution exact = ExactDistributionOf(dice);
    return {.from = from,
            .firstPoint = firstPoint,
            .probs = dice.probs,
            .labels = dice.labels,
            .probability = exact.probability,
            .exactMean = exact.mean,
            .exactSd = exact.sd,
            .evidence = EvidenceAgainst(exact.probability)};
}

std::int64_t NextCheckpointAfter(std::int64_t throws) {
    if (throws < kEveryCountUpTo) return throws + 1;
    // N >= 1.01 * throws exactly when 100 * N >= 101 * throws, that is N >= throws + throws / 100
    // rounded up: in integers, with no rounding of a product near 2^63.
    return throws + (throws + 99) / 100;
}

void KeepRecord(DiceState& state) {
    RunningRecord& record = state.record;
    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (record.segments.empty() || record.diceChangesTakenIn != state.diceChanges.testedAgainst) {
        record.diceChangesTakenIn = state.diceChanges.testedAgainst;
        TakeInTheDice(state, throws);
    }
    if (throws >= record.nextCheckpoint) RecordPoint(state, throws);
}

std::int64_t ThrowsBeforeTheCheckpoint(const DiceState& state) {
    return std::max<std::int64_t>(1, state.record.nextCheckpoint - ThrowCount(state.sumCounts));
}

void ClearRecord(DiceState& state) {
    state.record = {};
}

std::vector<RecordRow> RecordRowsOf(const DiceState& state) {
    const RunningRecord& record = state.record;
    std::vector<RecordRow> rows;
    if (record.segments.empty()) return rows;
    rows.reserve(record.points.size() + 1);
    const auto add = [&](const RecordedPoint& point, std::size_t segmentIndex) {
        const RecordSegment& segment = record.segments[segmentIndex];
        if (state.weightsHidden && TestedAgainstWeights(segment)) {
            rows.push_back({.throws = point.throws,
                            .mean = point.mean,
                            .pValue = std::nullopt,
                            .segment = segmentIndex,
                            .log10Evidence = std::nullopt,
                            .withheld = true});
            return;
        }
        const double standardError = segment.exactSd / std::sqrt(static_cast<double>(point.throws));
        const double halfBand = kBandStandardErrors * standardError;
        rows.push_back({.throws = point.throws,
                        .mean = point.mean,
                        .exactMean = segment.exactMean,
                        .standardError = standardError,
                        .bandLow = segment.exactMean - halfBand,
                        .bandHigh = segment.exactMean + halfBand,
                        .pValue = point.pValue,
                        .segment = segmentIndex,
                        .log10Evidence = point.log10Evidence});
    };
    std::size_t segmentIndex = 0;
    for (std::size_t i = 0; i < record.points.size(); ++i) {
        while (segmentIndex + 1 < record.segments.size() &&
               record.segments[segmentIndex + 1].firstPoint <= i) {
            ++segmentIndex;
        }
        add(record.points[i], segmentIndex);
    }
    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws > 0 && !HasPointAt(record, throws)) {
        add(PointOf(state, throws, record.segments.back()), record.segments.size() - 1);
    }
    return rows;
}

std::vector<std::int64_t> DiceChangesOf(const RunningRecord& record) {
    std::vector<std::int64_t> changes;
    for (std::size_t i = 1; i < record.segments.size(); ++i) {
        changes.push_back(record.segments[i].from);
    }
    return changes;
}

}  // namespace rollwick
