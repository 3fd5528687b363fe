// SPDX-License-Identifier: MIT
#include "sim/running_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/log10_evidence_of.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Log10EvidenceOf;

constexpr std::uint64_t kSeed = 20'250'118;

/// Three loaded, relabelled dice, set through the controls as a user would, with no throws.
DiceState LoadedThreeDice() {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Three Dice");
    for (const int face : {0, 0, 3, 5, 5, 5}) BtnProbsMouseDown(state, face, MouseButton::Left);
    ImgSmallMouseDown(state, 1, MouseButton::Right);  // faces 1 and 2 both count 1
    return state;
}

/// Goes flat out and ticks until `throws` throws are counted in all, or the engine stops.
void ThrowFlatOut(DiceState& state, UniformSource& source, std::int64_t throws) {
    if (state.rollMode != RollMode::FlatOut) {
        Command2Click(state);
        Command2Click(state);
    }
    while (ThrowCount(state.sumCounts) < throws && !Stopped(state)) Timer1Tick(state, source);
}

/// The p-value FitOf gives for the counts of `state` against the dice in force, or none.
std::optional<double> FitNow(const DiceState& state) {
    const auto fit = FitOf(state.sumCounts, ExactDistributionOf(DiceInForceOf(state)).probability);
    return fit ? std::optional<double>(fit->pValue) : std::nullopt;
}

TEST(RunningRecord, AFlatOutRunHoldsEveryCountTo100ThenOnePercentStepsAndEndsAtTheChart) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, 5 * kBurstThrows);

    const std::vector<RecordRow> rows = RecordRowsOf(state);
    ASSERT_GT(rows.size(), 100u);
    for (std::int64_t n = 1; n <= 100; ++n) EXPECT_EQ(rows[n - 1].throws, n);
    for (std::size_t i = 100; i + 1 < rows.size(); ++i) {
        // At least 1% past the one before, 100 N >= 101 N' in integers; the last row is the
        // present count, wherever it stands.
        EXPECT_GE(100 * rows[i].throws, 101 * rows[i - 1].throws) << "row " << i;
    }
    // Each recorded point lies on the least count the rule allows, so the bursts were split
    // there rather than looked at afterwards; only the last row, the present count, may not.
    const auto& points = state.record.points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_EQ(points[i].throws, NextCheckpointAfter(points[i - 1].throws)) << "point " << i;
    }
    EXPECT_EQ(rows.back().throws, ThrowCount(state.sumCounts));
    EXPECT_EQ(rows.back().throws, 5 * kBurstThrows);
}

// The same seed again, stopped by Stop After at each count the record holds: the throws of a
// seed depend on their order alone, so the counts there are those the record saw.
TEST(RunningRecord, EachPointHoldsTheStatisticsAndFitOfARunStoppedThere) {
    DiceState recorded = LoadedThreeDice();
    Pcg64Source recordedSource(kSeed);
    ThrowFlatOut(recorded, recordedSource, 3 * kBurstThrows);
    const std::vector<RecordRow> rows = RecordRowsOf(recorded);

    DiceState stopped = LoadedThreeDice();
    Pcg64Source stoppedSource(kSeed);
    for (const RecordRow& row : rows) {
        ChooseStopAfter(stopped, row.throws);
        ThrowFlatOut(stopped, stoppedSource, row.throws);
        ASSERT_EQ(ThrowCount(stopped.sumCounts), row.throws);
        EXPECT_EQ(row.mean, StatisticsOf(stopped.sumCounts).mean) << "after " << row.throws;
        EXPECT_EQ(row.pValue, FitNow(stopped)) << "after " << row.throws;
        EXPECT_EQ(row.log10Evidence,
                  Log10EvidenceOf(stopped.sumCounts,
                                  ExactDistributionOf(DiceInForceOf(stopped)).probability))
            << "after " << row.throws;
    }
    // Three dice need a few dozen throws before two pooled cells expect five throws each.
    EXPECT_FALSE(rows.front().pValue.has_value());
    EXPECT_TRUE(rows.back().pValue.has_value());
}

TEST(RunningRecord, TheBandIsTwoExactStandardErrorsAroundTheExactMean) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    for (const RecordRow& row : RecordRowsOf(state)) {
        const double standardError = exact.sd / std::sqrt(static_cast<double>(row.throws));
        EXPECT_DOUBLE_EQ(row.exactMean, exact.mean);
        EXPECT_DOUBLE_EQ(row.standardError, standardError) << "after " << row.throws;
        EXPECT_DOUBLE_EQ(row.bandLow, exact.mean - 2 * standardError) << "after " << row.throws;
        EXPECT_DOUBLE_EQ(row.bandHigh, exact.mean + 2 * standardError) << "after " << row.throws;
    }
}

// ---------------------------------------------------------------------------------------------
// Segments: a change of the dice tested against, with the counts kept.

struct SegmentCase {
    const char* name;
    std::function<void(DiceState&)> change;
    bool newSegment;
};

class RecordSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(RecordSegments, AChangeOfTheDiceWithTheCountsKeptStartsASegmentThere) {
    const SegmentCase& c = GetParam();
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    constexpr std::int64_t kBefore = 150;
    ChooseStopAfter(state, kBefore);
    ThrowFlatOut(state, source, kBefore);
    const double meanBefore = ExactDistributionOf(DiceInForceOf(state)).mean;

    c.change(state);
    const double meanAfter = ExactDistributionOf(DiceInForceOf(state)).mean;
    ChooseStopAfter(state, 0);
    ThrowFlatOut(state, source, 2 * kBurstThrows);

    const std::vector<RecordRow> rows = RecordRowsOf(state);
    if (!c.newSegment) {
        EXPECT_TRUE(DiceChangesOf(state.record).empty());
        for (const RecordRow& row : rows) EXPECT_EQ(row.segment, 0u);
        return;
    }
    ASSERT_EQ(DiceChangesOf(state.record), std::vector<std::int64_t>{kBefore});
    for (const RecordRow& row : rows) {
        // The first segment ends with a point at the change; every point after it belongs to
        // the second and is tested against the new dice.
        const bool after = row.throws > kBefore;
        EXPECT_EQ(row.segment, after ? 1u : 0u) << "after " << row.throws;
        EXPECT_EQ(row.exactMean, after ? meanAfter : meanBefore) << "after " << row.throws;
    }
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const RecordRow& row) {
        return row.throws == kBefore && row.segment == 0;
    }));
    EXPECT_EQ(rows.back().throws, ThrowCount(state.sumCounts));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordSegments,
    ::testing::Values(
        SegmentCase{"AWeightPress",
                    [](DiceState& s) { BtnProbsMouseDown(s, 2, MouseButton::Left); }, true},
        SegmentCase{"ALabelPress",
                    [](DiceState& s) { ImgSmallMouseDown(s, 5, MouseButton::Right); }, true},
        SegmentCase{"TheExample1Labels", [](DiceState& s) { BtnEx1Click(s); }, true},
        // A weight press and its undoing before the next throw leave the dice as they were.
        SegmentCase{"APressUndone",
                    [](DiceState& s) {
                        BtnProbsMouseDown(s, 2, MouseButton::Left);
                        BtnProbsMouseDown(s, 2, MouseButton::Right);
                    },
                    false},
        // Doubled weights divided out again throw the same die.
        SegmentCase{"ACommonFactorDividedOut",
                    [](DiceState& s) {
                        for (std::int16_t& w : s.faceWeights) w = static_cast<std::int16_t>(2 * w);
                        UpdateProbabilities(s);
                        DivideTimerTick(s);
                    },
                    false}),
    CaseName{});

TEST(RunningRecord, TwoChangesWithoutAThrowBetweenLeaveOneNewSegment) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ChooseStopAfter(state, 40);
    ThrowFlatOut(state, source, 40);
    BtnProbsMouseDown(state, 2, MouseButton::Left);
    BtnProbsMouseDown(state, 4, MouseButton::Left);
    ASSERT_EQ(DiceChangesOf(state.record), std::vector<std::int64_t>{40});
    const std::vector<RecordRow> rows = RecordRowsOf(state);
    // The point that ends the first segment, then the present count against the dice now.
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[39].segment, 0u);
    EXPECT_EQ(rows[40].throws, 40);
    EXPECT_EQ(rows[40].segment, 1u);
    EXPECT_EQ(rows[40].exactMean, ExactDistributionOf(DiceInForceOf(state)).mean);
    EXPECT_EQ(rows[40].pValue, FitNow(state));
}

// While the weights are hidden, the points tested against the loaded dice keep only the throws
// and their mean; the points against fair dice keep everything; shown again, the rows are those
// of before the hiding.
TEST(RunningRecord, HiddenWeightsWithholdWhatWasFormedAgainstThem) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    const std::vector<RecordRow> shown = RecordRowsOf(state);
    HideTheWeights(state, true);
    ThrowFlatOut(state, source, 2 * kBurstThrows);
    const std::vector<RecordRow> hidden = RecordRowsOf(state);
    ASSERT_GT(hidden.size(), shown.size());
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const RecordRow& row = hidden[i];
        const bool loaded = row.segment == 0;
        EXPECT_EQ(row.withheld, loaded) << "row " << i;
        if (loaded) {
            EXPECT_EQ(row.mean, shown[i].mean) << "row " << i;
            EXPECT_EQ(row.exactMean, 0.0) << "row " << i;
            EXPECT_EQ(row.bandLow, 0.0) << "row " << i;
            EXPECT_EQ(row.bandHigh, 0.0) << "row " << i;
            EXPECT_EQ(row.standardError, 0.0) << "row " << i;
            EXPECT_FALSE(row.pValue.has_value()) << "row " << i;
            EXPECT_FALSE(row.log10Evidence.has_value()) << "row " << i;
        } else {
            EXPECT_EQ(row.exactMean, ExactDistributionOf(FairDiceOf(DiceInForceOf(state))).mean);
            EXPECT_TRUE(row.log10Evidence.has_value()) << "row " << i;
        }
    }
    HideTheWeights(state, false);
    const std::vector<RecordRow> again = RecordRowsOf(state);
    ASSERT_GE(again.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(again[i], shown[i]) << "row " << i;
}

// Fair dice tested against fair dice hide nothing, whatever the weights they stand for.
TEST(RunningRecord, HiddenWeightsLeaveTheFairDiceTestedAgainst) {
    DiceState state = LoadedThreeDice();
    ChooseTestAgainst(state, TestAgainst::FairDice);
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    HideTheWeights(state, true);
    for (const RecordRow& row : RecordRowsOf(state)) {
        EXPECT_FALSE(row.withheld) << "after " << row.throws;
    }
}

// The user's own dice are the user's guess, loaded or not, so hiding the weights withholds
// nothing tested against them, while it withholds what was tested against the dice in force
// before them; and a guess given while hidden is tested in full.
TEST(RunningRecord, HiddenWeightsLeaveTheUsersOwnDiceTestedAgainst) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    ChooseOwnDice(state, {1, 1, 1, 1, 1, 4});
    ThrowFlatOut(state, source, 2 * kBurstThrows);
    HideTheWeights(state, true);
    ChooseOwnDice(state, {3, 1, 1, 1, 1, 1});
    ThrowFlatOut(state, source, 3 * kBurstThrows);
    const std::vector<RecordRow> rows = RecordRowsOf(state);
    ASSERT_EQ(state.record.segments.size(), 3u);
    const ExactDistribution guess = ExactDistributionOf(OwnDiceOf(state));
    for (const RecordRow& row : rows) {
        EXPECT_EQ(row.withheld, row.segment == 0) << "after " << row.throws;
        if (row.segment == 2) {
            EXPECT_EQ(row.exactMean, guess.mean) << "after " << row.throws;
            EXPECT_TRUE(row.log10Evidence.has_value()) << "after " << row.throws;
        }
    }
    const auto fit = FitOf(state.sumCounts, guess.probability);
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(rows.back().pValue, fit->pValue);
}

TEST(RunningRecord, AChangeBeforeAnyThrowStartsNoSegment) {
    DiceState state = LoadedThreeDice();
    BtnProbsMouseDown(state, 2, MouseButton::Left);
    BtnEx1Click(state);
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    EXPECT_TRUE(DiceChangesOf(state.record).empty());
    EXPECT_EQ(RecordRowsOf(state).front().exactMean,
              ExactDistributionOf(DiceInForceOf(state)).mean);
}

struct ClearCase {
    const char* name;
    std::function<void(DiceState&)> clear;
};

class RecordClearing : public ::testing::TestWithParam<ClearCase> {};

TEST_P(RecordClearing, ClearsTheRecordAndCountsAgainFromOne) {
    DiceState state = LoadedThreeDice();
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, kBurstThrows);
    BtnProbsMouseDown(state, 1, MouseButton::Left);  // a second segment, to be cleared too
    ThrowFlatOut(state, source, 2 * kBurstThrows);
    ASSERT_FALSE(DiceChangesOf(state.record).empty());

    GetParam().clear(state);
    EXPECT_TRUE(RecordRowsOf(state).empty());
    EXPECT_TRUE(state.record.points.empty());
    EXPECT_TRUE(DiceChangesOf(state.record).empty());

    Command3Click(state);  // rest, whatever the clearing left running
    ThrowFlatOut(state, source, kBurstThrows);
    const std::vector<RecordRow> rows = RecordRowsOf(state);
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(rows.front().throws, 1);
    EXPECT_EQ(rows[99].throws, 100);
    EXPECT_TRUE(DiceChangesOf(state.record).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clearing, RecordClearing,
    ::testing::Values(ClearCase{"Reset", [](DiceState& s) { Command3Click(s); }},
                      ClearCase{"AnotherNumberOfDice",
                                [](DiceState& s) { CmbDiceChange(s, "Five Dice"); }},
                      ClearCase{"TheSameNumberOfDiceChosenAgain",
                                [](DiceState& s) { CmbDiceChange(s, "Three Dice"); }}),
    CaseName{});

// Counts of days flat out, reached as the long-run test reaches them: set, not thrown. Each
// checkpoint's count is set in turn as a stretch of the engine would leave it, from the first
// throw to past 2^31, then a real burst follows.
TEST(RunningRecord, StaysBoundedPastTheLimitOf32Bits) {
    constexpr std::int64_t kPast32Bits = std::int64_t{1} << 31;
    DiceState state = StartUp(0);
    state.faceWeights = {0, 0, 0, 0, 0, 1};  // every throw a 6, so the counts stand at one sum
    UpdateProbabilities(state);
    while (ThrowCount(state.sumCounts) < kPast32Bits) {
        state.sumCounts[6] += ThrowsBeforeTheCheckpoint(state);
        KeepRecord(state);
    }
    state.barStep = (kAxisBottom - kAxisTop) / static_cast<double>(kPast32Bits);
    RescaleBars(state);
    Pcg64Source source(kSeed);
    ThrowFlatOut(state, source, ThrowCount(state.sumCounts) + kBurstThrows);

    // Every count to 100, then steps of at least 1%: at most 100 + log(2^31 / 100) / log(1.01)
    // points, about 1,796, and one more for the count after the burst.
    const double bound = 100 + std::log(static_cast<double>(kPast32Bits) / 100) / std::log(1.01);
    const std::vector<RecordRow> rows = RecordRowsOf(state);
    EXPECT_LE(static_cast<double>(rows.size()), bound + 2);
    EXPECT_EQ(rows.back().throws, ThrowCount(state.sumCounts));
    EXPECT_GT(rows.back().throws, kPast32Bits);
    EXPECT_EQ(rows.back().mean, 6.0);
}

TEST(NextCheckpoint, IsTheNextCountTo100ThenTheLeastCountOnePercentOn) {
    EXPECT_EQ(NextCheckpointAfter(0), 1);
    EXPECT_EQ(NextCheckpointAfter(99), 100);
    EXPECT_EQ(NextCheckpointAfter(100), 101);
    EXPECT_EQ(NextCheckpointAfter(101), 103);  // 102.01 rounded up
    EXPECT_EQ(NextCheckpointAfter(200), 202);  // exactly 1%
    EXPECT_EQ(NextCheckpointAfter(201), 204);
    const std::int64_t large = std::numeric_limits<std::int64_t>::max() / 2;
    EXPECT_EQ(NextCheckpointAfter(large), large + large / 100 + 1);
}

}  // namespace
}  // namespace rollwick
