// SPDX-License-Identifier: MIT
#include "readouts/convergence_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "sim/dice_state.h"
#include "sim/face_weights.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "sim/uniform_source.h"
#include "stats/exact_distribution.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

constexpr std::uint64_t kSeed = 20'250'415;

/// A record of `count` points at 1, 2, 3, ... throws, with a p-value from the fourth point on;
/// the points from `secondSegmentFrom` on (when it is less than `count`) lie in a second
/// segment, of another exact mean. Each value tells its point apart.
std::vector<RecordRow> Record(std::size_t count, std::size_t secondSegmentFrom = SIZE_MAX) {
    std::vector<RecordRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const auto n = static_cast<double>(i + 1);
        const bool second = i >= secondSegmentFrom;
        rows.push_back({.throws = static_cast<std::int64_t>(i + 1),
                        .mean = 3.0 + 1.0 / n,
                        .exactMean = second ? 4.0 : 3.5,
                        .bandLow = 3.5 - 1.0 / n,
                        .bandHigh = 3.5 + 1.0 / n,
                        .pValue = i >= 3 ? std::optional<double>(1.0 / n) : std::nullopt,
                        .segment = second ? 1u : 0u});
    }
    return rows;
}

/// Whether `line` runs through the values `value` gives some of `rows`, in order, from the
/// first of them to the last.
template <typename Value>
bool ThroughTheRecord(const std::vector<LinePoint>& line, const std::vector<RecordRow>& rows,
                      Value value) {
    if (line.empty() || line.front() != LinePoint{1.0, value(rows.front())} ||
        line.back() != LinePoint{static_cast<double>(rows.back().throws), value(rows.back())}) {
        return false;
    }
    for (const LinePoint& point : line) {
        const auto at = static_cast<std::size_t>(point.throws) - 1;
        if (at >= rows.size() || point.value != value(rows[at])) return false;
    }
    return std::adjacent_find(line.begin(), line.end(), [](const LinePoint& a, const LinePoint& b) {
               return a.throws >= b.throws;
           }) == line.end();
}

struct ThinningCase {
    const char* name;
    std::size_t points;  ///< in the record
    std::size_t linePoints;
    std::size_t mean;    ///< points of the mean's line
    std::size_t band;    ///< points of each of the band's edges
    std::size_t pValue;  ///< points of the p-value's line
};

class Thinning : public ::testing::TestWithParam<ThinningCase> {};

// The mean and the p-value are drawn through every (points / 512)-th point at rest, every
// (points / 256)-th thrown on and on, and the band through every (points / 256)-th, each with the
// last point too: so no line holds more than about twice as many points as it aims at, and a
// short record is drawn through every point it has.
TEST_P(Thinning, KeepsEveryFewPointsAndTheEnds) {
    const ThinningCase& c = GetParam();
    const std::vector<RecordRow> rows = Record(c.points);
    const ConvergenceLines lines = ConvergenceLinesOf(rows, {}, c.linePoints);
    EXPECT_EQ(lines.mean.size(), c.mean);
    EXPECT_EQ(lines.bandLow.size(), c.band);
    EXPECT_EQ(lines.bandHigh.size(), c.band);
    EXPECT_EQ(lines.pValue.size(), c.pValue);
    EXPECT_TRUE(ThroughTheRecord(lines.mean, rows, [](const RecordRow& r) { return r.mean; }));
    EXPECT_TRUE(
        ThroughTheRecord(lines.bandLow, rows, [](const RecordRow& r) { return r.bandLow; }));
    EXPECT_TRUE(
        ThroughTheRecord(lines.bandHigh, rows, [](const RecordRow& r) { return r.bandHigh; }));
    EXPECT_EQ(lines.pValue.back(), (LinePoint{static_cast<double>(c.points), 1.0 / c.points}));
    EXPECT_EQ(lines.exactMean,
              (std::vector<LinePoint>{{1.0, 3.5}, {static_cast<double>(c.points), 3.5}}));
}

INSTANTIATE_TEST_SUITE_P(
    RecordLengths, Thinning,
    ::testing::Values(
        // Every point for the lines; every third (0, 3, ..., 1020) and the last for the band;
        // the p-value from the fourth point on.
        ThinningCase{"Short", 20, kLinePoints, 20, 20, 17},
        ThinningCase{"JustUnderTwiceTheLinesPoints", 1023, kLinePoints, 1023, 342, 1020},
        // Every second point (0, 2, ..., 1022) and the last for the lines, every fourth and the
        // last for the band.
        ThinningCase{"TwiceTheLinesPoints", 1024, kLinePoints, 513, 257, 511},
        // Every fifth and the last for the lines, every eleventh and the last for the band.
        ThinningCase{"LongerThanDaysFlatOut", 3000, kLinePoints, 601, 274, 600},
        // Thrown on and on, every fourth (0, 4, ..., 1196) and the last for the lines as for
        // the band; the p-value from the fourth point on, so not at the first.
        ThinningCase{"OnAndOn", 1200, kLinePointsOnAndOn, 301, 301, 300},
        ThinningCase{"OnAndOnShort", 20, kLinePointsOnAndOn, 20, 20, 17}),
    CaseName());

// Point 1234 (index 1233) is the last of the first dice and point 1235 the first of the next,
// neither on the lines' every fifth nor the band's every eleventh.
TEST(ConvergenceLines, KeepTheEndsOfEverySegmentAndStepTheExactMeanAtTheChange) {
    const std::vector<RecordRow> rows = Record(3000, 1234);
    const ConvergenceLines lines = ConvergenceLinesOf(rows, {1234});
    for (const auto* line : {&lines.mean, &lines.bandLow, &lines.bandHigh}) {
        const auto at = [&](double throws) {
            return std::any_of(line->begin(), line->end(),
                               [&](const LinePoint& p) { return p.throws == throws; });
        };
        EXPECT_TRUE(at(1234.0));
        EXPECT_TRUE(at(1235.0));
    }
    EXPECT_EQ(lines.mean.size(), 601u + 2);
    EXPECT_EQ(lines.exactMean, (std::vector<LinePoint>{{1.0, 3.5},
                                                       {1234.0, 3.5},
                                                       {1234.0, 3.5},
                                                       {1234.0, 4.0},
                                                       {1235.0, 4.0},
                                                       {3000.0, 4.0}}));
    EXPECT_EQ(lines.pValue.size(), 600u) << "the p-value keeps no segment's ends";
}

TEST(ConvergenceLines, TheMeansAxisSparesATwentiethOfItsSpanEitherSide) {
    // Means 4, 3.5 and 3.333; band edges 2.5 to 4.5 at the first point.
    const ConvergenceLines lines = ConvergenceLinesOf(Record(3), {});
    EXPECT_DOUBLE_EQ(lines.meanAxisLow, 2.5 - 0.1);
    EXPECT_DOUBLE_EQ(lines.meanAxisHigh, 4.5 + 0.1);

    std::vector<RecordRow> still = Record(1);
    still[0].mean = still[0].bandLow = still[0].bandHigh = 7.0;
    const ConvergenceLines flat = ConvergenceLinesOf(still, {});
    EXPECT_EQ(flat.meanAxisLow, 6.0) << "no span, 1 either side";
    EXPECT_EQ(flat.meanAxisHigh, 8.0);
}

// A change of the dice at 150 throws, with throws after it: the record's first point of the
// new dice stands at the next checkpoint, 152, so the step at the change and a step at that
// point draw apart, where with no throws after the change both would stand at 150.
TEST(ConvergenceLines, TheExactMeanStepsAtTheChangeNotAtThePointAfterIt) {
    DiceState state = StartUp(0);
    Pcg64Source source(kSeed);
    const auto throwFlatOutTo = [&](std::int64_t throws) {
        ChooseStopAfter(state, throws);
        if (state.rollMode != RollMode::FlatOut) {
            Command2Click(state);
            Command2Click(state);
        }
        while (!Stopped(state)) Timer1Tick(state, source);
    };
    throwFlatOutTo(150);
    const double fairMean = ExactDistributionOf(DiceInForceOf(state)).mean;
    BtnProbsMouseDown(state, 5, MouseButton::Left);
    const double loadedMean = ExactDistributionOf(DiceInForceOf(state)).mean;
    throwFlatOutTo(400);

    const std::vector<RecordRow> rows = RecordRowsOf(state);
    const auto firstAfter = std::find_if(rows.begin(), rows.end(),
                                         [](const RecordRow& row) { return row.segment == 1; });
    ASSERT_NE(firstAfter, rows.end());
    ASSERT_EQ(firstAfter->throws, 152) << "the first checkpoint after the change";
    const ConvergenceLines lines = ConvergenceLinesOf(rows, DiceChangesOf(state.record));
    EXPECT_EQ(lines.exactMean, (std::vector<LinePoint>{{1.0, fairMean},
                                                       {150.0, fairMean},
                                                       {150.0, fairMean},
                                                       {150.0, loadedMean},
                                                       {152.0, loadedMean},
                                                       {400.0, loadedMean}}));
}

/// A record of fair dice's log10 evidence `evidence`, one point per throw, the points from
/// `secondSegmentFrom` on in a second segment.
std::vector<RecordRow> EvidenceRecord(const std::vector<double>& evidence,
                                      std::size_t secondSegmentFrom = SIZE_MAX) {
    std::vector<RecordRow> rows = Record(evidence.size(), secondSegmentFrom);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].log10Evidence = evidence[i];
    return rows;
}

// A crossing is a decision: the first point at or past 20 to 1 stays marked when the evidence
// falls back and crosses again, and each dice tested against make their own decision.
TEST(ConvergenceLines, MarkTheFirstCrossingOfTwentyToOneInEachSegment) {
    const double twenty = std::log10(20.0);
    const std::vector<RecordRow> rows =
        EvidenceRecord({0.1, 1.0, twenty, 0.5, 2.0, -0.5, 1.0, 3.0}, 6);
    const ConvergenceLines lines = ConvergenceLinesOf(rows, {6});
    EXPECT_EQ(lines.evidenceCrossings, (std::vector<LinePoint>{{3.0, twenty}, {8.0, 3.0}}));
    EXPECT_EQ(lines.evidence.size(), rows.size());
    // From -0.5 to 3, with a tenth of the span either side.
    EXPECT_DOUBLE_EQ(lines.evidenceAxisLow, -0.5 - 0.35);
    EXPECT_DOUBLE_EQ(lines.evidenceAxisHigh, 3.0 + 0.35);
}

// An infinite evidence has no place on the axis, so it is drawn at its top, and the axis spans
// the finite evidence and the 20-to-1 line.
TEST(ConvergenceLines, DrawInfiniteEvidenceAtTheTopOfItsAxis) {
    const double twenty = std::log10(20.0);
    const std::vector<RecordRow> rows =
        EvidenceRecord({-1.0, std::numeric_limits<double>::infinity()});
    const ConvergenceLines lines = ConvergenceLinesOf(rows, {});
    const double margin = (twenty + 1.0) / 10;
    EXPECT_DOUBLE_EQ(lines.evidenceAxisHigh, twenty + margin);
    EXPECT_EQ(lines.evidence.back(), (LinePoint{2.0, lines.evidenceAxisHigh}));
    EXPECT_EQ(lines.evidenceCrossings, (std::vector<LinePoint>{{2.0, lines.evidenceAxisHigh}}));
}

// Withheld rows give their means alone; the exact mean starts at the first row shown, with no
// step from a withheld one.
TEST(ConvergenceLines, WithheldRowsDrawOnlyTheirMeans) {
    std::vector<RecordRow> rows = EvidenceRecord({3.0, 3.0, 3.0, 3.0, 0.0, 0.0}, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        rows[i] = {.throws = rows[i].throws,
                   .mean = rows[i].mean,
                   .pValue = std::nullopt,
                   .segment = 0,
                   .withheld = true};
    }
    const ConvergenceLines lines = ConvergenceLinesOf(rows, {4});
    EXPECT_EQ(lines.mean.size(), 6u);
    EXPECT_EQ(lines.exactMean, (std::vector<LinePoint>{{4.0, 4.0}, {5.0, 4.0}, {6.0, 4.0}}));
    EXPECT_EQ(lines.bandLow.size(), 2u);
    EXPECT_EQ(lines.pValue.size(), 2u);
    EXPECT_EQ(lines.evidence.size(), 2u);
    EXPECT_TRUE(lines.evidenceCrossings.empty()) << "the withheld evidence crossed";
    // The means run from 4 down to 3 + 1/6 and the band shown from 3.3 to 3.7; the withheld
    // band, out to 4.5, takes no part in the axis.
    const double span = 4.0 - (3.0 + 1.0 / 6);
    EXPECT_DOUBLE_EQ(lines.meanAxisHigh, 4.0 + span / 20);
}

TEST(ConvergenceLines, NoRecordDrawsNoLines) {
    const ConvergenceLines lines = ConvergenceLinesOf({}, {});
    EXPECT_TRUE(lines.mean.empty());
    EXPECT_TRUE(lines.exactMean.empty());
    EXPECT_TRUE(lines.bandLow.empty());
    EXPECT_TRUE(lines.bandHigh.empty());
    EXPECT_TRUE(lines.pValue.empty());
    EXPECT_EQ(lines.meanAxisLow, -1.0);
    EXPECT_EQ(lines.meanAxisHigh, 1.0);
}

struct SumsCase {
    const char* name;
    std::array<std::int16_t, kFaceCount> labels;
    int diceCount;
    AxisRange sums;
};

class Sums : public ::testing::TestWithParam<SumsCase> {};

TEST_P(Sums, RunFromTheLeastLabelToTheGreatestTimesTheDice) {
    const SumsCase& c = GetParam();
    EXPECT_EQ(SumsThrown(c.labels, c.diceCount), c.sums);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, Sums,
    ::testing::Values(SumsCase{"OneDie", kStandardLabels, 1, {1, 6}},
                      SumsCase{"TwoDice", kStandardLabels, 2, {2, 12}},
                      SumsCase{"TenDice", kStandardLabels, 10, {10, 60}},
                      SumsCase{"LabelsInAnyOrder", {{4, 2, 2, 5, 3, 4}}, 3, {6, 15}},
                      SumsCase{"EveryFaceAlike", {{3, 3, 3, 3, 3, 3}}, 2, {6, 6}}),
    CaseName());

// The first throws' band, two standard errors of one throw wide, reaches past the sums one die
// can throw; cut to them, the band keeps its points where they lie within them.
TEST(ConvergenceLines, TheBandIsCutToTheSumsAndTheAxisReachesEveryMean) {
    std::vector<RecordRow> rows = Record(3);
    rows[0].bandLow = -0.4;
    rows[0].bandHigh = 7.4;
    rows[1].bandHigh = 6.0;
    rows[2].mean = 0.5;  // thrown with other labels, before they changed
    ConvergenceLines lines = ConvergenceLinesOf(rows, {});
    const std::vector<LinePoint> low = lines.bandLow;
    const std::vector<LinePoint> high = lines.bandHigh;
    const AxisRange within = CutBandToSums(lines, {1, 6});
    EXPECT_EQ(lines.bandLow,
              (std::vector<LinePoint>{{1, 1.0}, {2, low[1].value}, {3, low[2].value}}));
    EXPECT_EQ(lines.bandHigh, (std::vector<LinePoint>{{1, 6.0}, {2, 6.0}, {3, high[2].value}}));
    EXPECT_EQ(within, (AxisRange{0.5, 6})) << "the axis reaches the mean of 0.5";
    rows[2].mean = 3.2;
    ConvergenceLines meansInside = ConvergenceLinesOf(rows, {});
    EXPECT_EQ(CutBandToSums(meansInside, {1, 6}), (AxisRange{1, 6}));
}

}  // namespace
}  // namespace rollwick
