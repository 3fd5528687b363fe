// SPDX-License-Identifier: MIT
// Rollwick: the lines the convergence window draws through the running record, and through which
// of its points each runs. A record of a long run holds more points than the throws axis has
// pixels, and a redraw that laid out all of them would cost more than a tick allows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "readouts/axis_ranges.h"
#include "sim/running_record.h"
#include "stats/dice_limits.h"

namespace rollwick {

/// At most about one point to each pixel's column of the throws axis for the mean and the
/// p-value: a record of more (over 2^31 throws) is drawn through every few of its points, and
/// one of fewer through all of them.
inline constexpr std::size_t kLinePoints = 512;
/// The points the mean, the p-value and the evidence aim at while the dice are thrown on and on:
/// about one to each two pixels' columns. Each redraw lays out and paints every point of each
/// line; drawn about once a second, the lines show the same course through half as many, and
/// at rest they are drawn through kLinePoints again.
inline constexpr std::size_t kLinePointsOnAndOn = 256;
/// About as many points as the band is drawn through, whatever the record holds: the exact mean
/// and its band change smoothly between the changes of the dice, so a few hundred of the
/// record's points draw them as well as all of them would, at a fraction of the cost.
inline constexpr std::size_t kBandPoints = 256;

/// A point of a line: the throws, and the line's value there.
struct LinePoint {
    double throws = 0.0;
    double value = 0.0;

    friend bool operator==(const LinePoint&, const LinePoint&) = default;
};

/// The lines of the three plots, each in order of the throws. A withheld row (RecordRow) gives
/// its mean alone: nothing of the exact mean, the band, the p-value or the evidence.
struct ConvergenceLines {
    /// The mean of the throws through every `rows.size() / linePoints`-th point (every point
    /// when there are fewer than twice `linePoints`), and through the first and last of each
    /// segment.
    std::vector<LinePoint> mean;
    /// The exact mean through the first and last point of each segment, and at each change of
    /// the dice a step: the exact mean before it and the one after, both at the change's count.
    std::vector<LinePoint> exactMean;
    /// The band's edges through every `rows.size() / kBandPoints`-th point and the ends of each
    /// segment, as `mean` is through its points.
    std::vector<LinePoint> bandLow;
    std::vector<LinePoint> bandHigh;
    /// The p-value through the points that `mean` keeps by their place alone (every few, and the
    /// last), those of them that have one.
    std::vector<LinePoint> pValue;
    /// The range of the mean's axis: from the lowest mean or band edge of all the points to the
    /// highest, with a twentieth of that span to spare either side, or 1 where there is no span.
    double meanAxisLow = -1.0;
    double meanAxisHigh = 1.0;
    /// log10 of the evidence through the same points as the p-value; an infinite evidence is
    /// drawn at the top of its axis.
    std::vector<LinePoint> evidence;
    /// For each segment whose evidence reached kEvidenceToReject at any of its rows, the first
    /// such row: the run's decision, marked however the evidence moves after it.
    std::vector<LinePoint> evidenceCrossings;
    /// The range of the evidence's axis: from the least finite log10 E, or 0, to the greatest,
    /// or log10 kEvidenceToReject, with a tenth of that span to spare either side.
    double evidenceAxisLow = 0.0;
    double evidenceAxisHigh = 1.0;
};

/// The lines through `rows`, as RecordRowsOf() gives them, where `changes` holds the count at
/// which each segment after the first begins, as DiceChangesOf() gives it, with the mean, the
/// p-value and the evidence aiming at `linePoints` points (at least 1). No rows, no lines.
ConvergenceLines ConvergenceLinesOf(const std::vector<RecordRow>& rows,
                                    const std::vector<std::int64_t>& changes,
                                    std::size_t linePoints = kLinePoints);

/// The sums `diceCount` dice with faces `labels` can throw: from the least label times the dice
/// to the greatest times the dice.
AxisRange SumsThrown(const std::array<std::int16_t, kFaceCount>& labels, int diceCount);

/// Cuts the band of `lines` to `sums`, the sums the dice can throw, outside which no mean can
/// lie, and returns the range the mean's axis is drawn within: `sums`, widened to reach every
/// mean of `lines`, some of which may have been thrown with other labels before they changed.
AxisRange CutBandToSums(ConvergenceLines& lines, const AxisRange& sums);

}  // namespace rollwick
