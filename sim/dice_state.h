// SPDX-License-Identifier: MIT
// Rollwick: everything the program knows, as plain data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stats/statistic_table.h"
#include "stats/sums.h"

namespace rollwick {

inline constexpr int kMaxDice = 10;
inline constexpr int kBigDieCount = 4;
inline constexpr int kDotCount = 3;
inline constexpr int kAxisLabelCount = 7;

/// The lowest and the highest value a face can count as.
inline constexpr int kLowestLabel = 1;
inline constexpr int kHighestLabel = 6;

/// Mouse button codes as the press handlers take them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kOtherButton = 0;  ///< any other button, which no handler acts on

/// Height in twips that one counted throw adds to its bar after a histogram reset.
inline constexpr double kFirstBarStep = 336.0;

// The chart's axes in twips (1440 to the inch, y grows downwards): the x axis `Line5` runs from
// (kAxisLeft, kAxisBottom) to (kAxisRight, kAxisBottom), the y axis `Line6` from
// (kAxisLeft, kAxisTop) down to (kAxisLeft, kAxisBottom).
inline constexpr double kAxisLeft = 720.0;
inline constexpr double kAxisRight = 8040.0;
inline constexpr double kAxisBottom = 9120.0;
inline constexpr double kAxisTop = 4080.0;

/// One filled rectangle of the chart, in twips.
struct BarShape {
    bool visible = false;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const BarShape&, const BarShape&) = default;
};

/// One number under the x axis; the window gives every axis label the same width.
struct AxisLabel {
    std::string caption;
    double left = 0.0;
    double top = 0.0;

    friend bool operator==(const AxisLabel&, const AxisLabel&) = default;
};

/// What the window's controls show. The logic writes it; the window only draws it.
/// Each field is named after its control; a text field holds that control's caption.
struct Controls {
    /// Bar s stands for the sum s; bar 0 is never shown.
    SumTable<BarShape> shpBar{};
    std::array<AxisLabel, kAxisLabelCount> lblGraph{};
    std::array<bool, kBigDieCount> image1Visible{true, false, false, false};
    std::array<std::int16_t, kBigDieCount> bigDieShown{1, 2, 3, 4};  ///< value each big die shows
    std::array<bool, kDotCount> shape2Visible{};     ///< the three dots that stand for hidden dice
    std::array<std::string, kFaceCount> btnProbs{};  ///< weight caption of each face
    std::string btnEx1 = "Set to Example 1";
    std::string command2 = "Keep Rolling";  ///< the mode button
    /// The caption of each statistics label (`lblMean`, `lblMedian`, ...), at its row of
    /// kStatistics.
    StatisticTexts lblStatistics{};
    std::string cmbDice = "One Die";  ///< the text of the dice choice box
};

/// One point of the running record: the thrown sums after `throws` throws since the last reset.
struct RecordedPoint {
    std::int64_t throws = 0;
    double mean = 0.0;
    double variance = 0.0;  ///< the population variance, as the statistics give it
    /// The p-value of the fit to the dice tested against at that count; none while there are
    /// too few throws for the test.
    std::optional<double> pValue;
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
};

/// How the throws since the last reset closed in on the exact distribution: points at the
/// checkpoints of the count (sim/running_record.h), in segments of the same dice.
struct RunningRecord {
    std::vector<RecordedPoint> points;
    std::vector<RecordSegment> segments;
    std::int64_t nextCheckpoint = 1;  ///< the count at which the next point is due
};

/// The one record of program state. Its defaults are those of the program variables after
/// start-up, but not of the chart and the captions, which only the start-up sequence lays out
/// and writes: `StartUp()` (sim/startup.h) gives the whole state the window opens with.
/// `imgSmall(k)` always shows `faceLabels[k]`, so it needs no field of its own.
struct DiceState {
    std::int16_t diceCount = 1;    ///< dice thrown together: 1 to 6, 8 or 10
    std::int16_t choiceIndex = 1;  ///< entry 1 to 8 of the dice choices now in force
    std::array<std::int16_t, kFaceCount> faceWeights{1, 1, 1, 1, 1, 1};  ///< never below 0
    std::array<double, kFaceCount> faceProbs{1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6};
    std::array<std::int16_t, kFaceCount> faceLabels{1, 2, 3, 4, 5, 6};  ///< each 1 to 6
    /// Throws per sum, indexed by the sum itself (index 0 stays 0). 64-bit, so that days of
    /// throwing flat out never wrap.
    SumTable<std::int64_t> sumCounts{};
    std::array<std::int16_t, kMaxDice> lastFaces{};  ///< value of each die in the latest throw
    std::int16_t rollState = 0;  ///< >1 frames to show, 1 throw now, 0 idle, <0 pause ticks left
    std::int16_t rollMode = 0;   ///< 0 single throws, 1 keep rolling, 2 flat out
    /// Stop After: the count of throws since the last reset at which throwing stops; 0 never.
    std::int64_t stopAfter = 0;
    /// The run since the last reset: the seed its throws are drawn with, a number that tells it
    /// from the run before even when the seed is the same, and the roll mode its first throw was
    /// made in (-1 before that throw).
    std::uint64_t seed = 0;
    std::uint64_t runNumber = 0;
    std::int16_t runMode = -1;
    /// Test Against: fair dice rather than the dice in force, as chosen in the chart's menu.
    bool testAgainstFair = false;
    /// Hide the Weights: the weight captions read "p(k) = ?" and the weight buttons take no
    /// presses; the throws are tested against fair dice whatever Test Against says.
    bool weightsHidden = false;
    double barStep = kFirstBarStep;
    Controls controls;
    RunningRecord record;
};

}  // namespace rollwick
