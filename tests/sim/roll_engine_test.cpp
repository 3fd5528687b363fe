// SPDX-License-Identifier: MIT
#include "sim/roll_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "sim/histogram.h"
#include "sim/startup.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/roll_once.h"
#include "support/scripted_source.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

using testing::ScriptedSource;
using testing::ThrowOnce;

constexpr std::array<double, kFaceCount> kFair{1.0 / 6, 1.0 / 6, 1.0 / 6,
                                               1.0 / 6, 1.0 / 6, 1.0 / 6};
const double kLargestUniform = ToUnitInterval(std::numeric_limits<std::uint64_t>::max());

double Below(double x) {
    return std::nextafter(x, 0.0);
}

/// The state at start-up, with `dice` dice and the chart laid out for them.
DiceState FreshState(int dice = 1) {
    DiceState state = StartUp(0);
    state.diceCount = static_cast<std::int16_t>(dice);
    ResetHistogram(state);
    return state;
}

// ---------------------------------------------------------------------------------------------
// One throw: which face a uniform number picks.

struct FaceCase {
    const char* name;
    std::array<double, kFaceCount> probs;
    double u;
    int face;
};

class RollOnceFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(RollOnceFace, ComparesStrictlyWithRunningSums) {
    const FaceCase& c = GetParam();
    DiceState state = FreshState();
    state.faceProbs = c.probs;
    ScriptedSource source{c.u};
    EXPECT_EQ(ThrowOnce(state, source), c.face);
    EXPECT_EQ(state.lastFaces[0], c.face);
    EXPECT_EQ(source.left(), 0u);
}

constexpr double kSixth = 1.0 / 6;
// The running sums as the engine must form them: in face order, left to right.
constexpr double kFairTwo = kSixth + kSixth;
constexpr double kFairFive = kSixth + kSixth + kSixth + kSixth + kSixth;

INSTANTIATE_TEST_SUITE_P(
    Comparisons, RollOnceFace,
    ::testing::Values(
        FaceCase{"Zero", kFair, 0.0, 1}, FaceCase{"JustBelowFirstSum", kFair, Below(kSixth), 1},
        FaceCase{"EqualToFirstSumPicksSecond", kFair, kSixth, 2},
        FaceCase{"EqualToSecondSumPicksThird", kFair, kFairTwo, 3},
        FaceCase{"JustBelowFifthSum", kFair, Below(kFairFive), 5},
        FaceCase{"EqualToFifthSumPicksSixth", kFair, kFairFive, 6},
        FaceCase{"LargestUniform", kFair, kLargestUniform, 6},
        // 0.1 + 0.2 + 0.3 is a little above 0.6 in doubles, while 0.2 + 0.3 + 0.1 or
        // 0.1 + (0.2 + 0.3) is 0.6 exactly: only the sum in face order keeps face 3.
        FaceCase{"SumsFormedInFaceOrder", {0.1, 0.2, 0.3, 0.1, 0.1, 0.2}, 0.6, 3},
        FaceCase{"ZeroFaceSkippedAtItsBound", {0.5, 0.0, 0.5, 0.0, 0.0, 0.0}, 0.5, 3},
        FaceCase{"ZeroFaceSkippedBelowIt", {0.5, 0.0, 0.5, 0.0, 0.0, 0.0}, Below(0.5), 1},
        FaceCase{"OnlyTheSixthFace", {0.0, 0.0, 0.0, 0.0, 0.0, 1.0}, 0.0, 6},
        FaceCase{"OnlyTheFirstFace", {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, kLargestUniform, 1},
        FaceCase{
            "TrailingZeroFacesNeverPicked", {0.25, 0.25, 0.25, 0.25, 0.0, 0.0}, kLargestUniform, 4},
        // The first five add up to 0.9375: face 6 takes every u from there, whatever its own
        // probability says.
        FaceCase{"SixthFaceTakesWhatIsLeft", {0.25, 0.25, 0.25, 0.125, 0.0625, 0.0}, 0.9375, 6},
        FaceCase{"FifthFaceJustBelowWhatIsLeft",
                 {0.25, 0.25, 0.25, 0.125, 0.0625, 0.0},
                 Below(0.9375),
                 5}),
    testing::CaseName{});

// Every number picks the face of the strict comparison chain, wherever it lies: at, just below
// and just above each running sum, and at and just below every multiple of 1/4096, with sums
// that fall on such a multiple, two sums close together and sums that reach 1.
struct ChainCase {
    const char* name;
    std::array<double, kFaceCount> probs;
};

class RollOnceChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RollOnceChain, EveryNumberPicksTheFaceOfTheComparisons) {
    DiceState state = FreshState();
    state.faceProbs = GetParam().probs;
    std::array<double, kFaceCount - 1> sums{};
    double total = 0.0;
    for (int k = 0; k < kFaceCount - 1; ++k) sums[k] = total += state.faceProbs[k];

    std::vector<double> numbers{0.0, kLargestUniform};
    for (const double sum : sums) {
        if (sum > 0.0 && sum < 1.0) numbers.insert(numbers.end(), {Below(sum), sum});
        if (const double above = std::nextafter(sum, 2.0); above < 1.0) numbers.push_back(above);
    }
    constexpr int kSteps = 4096;
    for (int c = 1; c < kSteps; ++c) {
        const double step = static_cast<double>(c) / kSteps;
        numbers.insert(numbers.end(), {Below(step), step});
    }

    ScriptedSource source(numbers);
    for (const double u : numbers) {
        int face = 1;
        while (face < kFaceCount && u >= sums[face - 1]) ++face;
        ASSERT_EQ(ThrowOnce(state, source), face) << "u = " << u;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Comparisons, RollOnceChain,
    ::testing::Values(ChainCase{"Fair", kFair},
                      ChainCase{"Loaded", {0.1, 0.3, 0.05, 0.25, 0.2, 0.1}},
                      ChainCase{"SumsOnPowersOfTwo", {0.25, 0.25, 0.0, 0.25, 0.125, 0.125}},
                      ChainCase{"TwoSumsCloseTogether", {0.3, 1e-9, 0.2, 0.0, 0.0, 0.5}},
                      ChainCase{"FirstFiveReachOne", {0.2, 0.2, 0.2, 0.2, 0.2, 0.0}},
                      ChainCase{"OnlyTheSixthFace", {0.0, 0.0, 0.0, 0.0, 0.0, 1.0}}),
    testing::CaseName{});

TEST(RollOnce, CountsTheLabelOfEveryDieAndTouchesNothingElse) {
    DiceState state = FreshState(3);
    state.faceLabels = {6, 6, 2, 2, 5, 1};
    ScriptedSource source{0.1, 0.55, 0.99};  // faces 1, 4 and 6
    EXPECT_EQ(ThrowOnce(state, source), 6 + 2 + 1);
    EXPECT_EQ(state.lastFaces, (std::array<std::int16_t, kMaxDice>{6, 2, 1}));
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{}));
    EXPECT_EQ(state.controls.shpBar[9].top, kAxisBottom);
    EXPECT_EQ(state.controls.bigDieShown, (std::array<std::int16_t, kBigDieCount>{1, 2, 3, 4}));
    EXPECT_EQ(state.rollState, 0);
}

// ---------------------------------------------------------------------------------------------
// The tick, one row of the engine's table at a time: one die, one big die shown.

struct TickCase {
    const char* name;
    std::int16_t stateBefore;
    RollMode mode;
    std::int16_t stateAfter;
    std::int64_t throws;
    int frames;
};

constexpr auto Single = RollMode::SingleThrows;
constexpr auto Keep = RollMode::KeepRolling;
constexpr auto Flat = RollMode::FlatOut;

class TickTable : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickTable, StepsTheCounter) {
    const TickCase& c = GetParam();
    DiceState state = FreshState();
    state.rollState = c.stateBefore;
    state.rollMode = c.mode;
    ScriptedSource source(std::vector<double>(c.frames + c.throws, 0.5));
    Timer1Tick(state, source);
    EXPECT_EQ(state.rollState, c.stateAfter);
    EXPECT_EQ(ThrowCount(state.sumCounts), c.throws);
    EXPECT_EQ(source.left(), 0u) << "draws not made";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TickTable,
    ::testing::Values(TickCase{"LongPauseMode0", -5, Single, -4, 0, 0},
                      TickCase{"LongPauseMode1", -8, Keep, -7, 0, 0},
                      TickCase{"LongPauseMode2", -2, Flat, -1, 0, 0},
                      TickCase{"LastPauseMode0", -1, Single, 0, 0, 0},
                      TickCase{"LastPauseMode1", -1, Keep, 6, 0, 0},
                      TickCase{"LastPauseMode2", -1, Flat, -6, kBurstThrows, 0},
                      TickCase{"IdleMode0", 0, Single, 0, 0, 0},
                      TickCase{"IdleMode1", 0, Keep, 6, 0, 0},
                      TickCase{"IdleMode2", 0, Flat, -6, kBurstThrows, 0},
                      TickCase{"FirstFrameMode0", 10, Single, 9, 0, 1},
                      TickCase{"FirstFrameMode2", 10, Flat, 9, 0, 1},
                      TickCase{"FrameMode1", 3, Keep, 2, 0, 1},
                      TickCase{"LastFrameMode0", 2, Single, 0, 1, 1},
                      TickCase{"LastFrameMode1", 2, Keep, -8, 1, 1},
                      TickCase{"LastFrameMode2", 2, Flat, -6, kBurstThrows, 1}),
    testing::CaseName{});

// ---------------------------------------------------------------------------------------------
// Sequences of presses and ticks: one die, one big die shown, so every frame and every throw
// draws exactly one number.

enum class Event { Command1, Command2, Tick };

struct SequenceCase {
    const char* name;
    std::vector<std::pair<Event, int>> events;         // event, how many times in a row
    std::vector<std::pair<int, std::int64_t>> landed;  // tick (from 1), throws it made
    int frames;
    std::int16_t stateAfter;
    RollMode modeAfter;
    const char* caption;
};

class Sequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, ThrowsOnTheRightTicks) {
    const SequenceCase& c = GetParam();
    std::int64_t throws = 0;
    for (const auto& [tick, count] : c.landed) throws += count;
    ScriptedSource source(std::vector<double>(c.frames + throws, 0.5));

    DiceState state = FreshState();
    std::vector<std::pair<int, std::int64_t>> landed;
    int tick = 0;
    for (const auto& [event, times] : c.events) {
        for (int i = 0; i < times; ++i) {
            if (event == Event::Command1) Command1Click(state);
            if (event == Event::Command2) Command2Click(state);
            if (event == Event::Tick) {
                const std::int64_t before = ThrowCount(state.sumCounts);
                Timer1Tick(state, source);
                ++tick;
                if (ThrowCount(state.sumCounts) != before)
                    landed.emplace_back(tick, ThrowCount(state.sumCounts) - before);
            }
        }
    }
    EXPECT_EQ(landed, c.landed);
    EXPECT_EQ(source.left(), 0u) << "fewer animation frames than expected";
    EXPECT_EQ(state.rollState, c.stateAfter);
    EXPECT_EQ(state.rollMode, c.modeAfter);
    EXPECT_EQ(state.controls.command2, c.caption);
}

constexpr auto C1 = Event::Command1;
constexpr auto C2 = Event::Command2;
constexpr auto T = Event::Tick;
constexpr auto B = kBurstThrows;

INSTANTIATE_TEST_SUITE_P(Ticks, Sequence,
                         ::testing::Values(
                             // Nine frames, the ninth also throws; then the engine rests.
                             SequenceCase{"RollOnce",
                                          {{C1, 1}, {T, 30}},
                                          {{kRollOnceFrames, 1}},
                                          kRollOnceFrames,
                                          0,
                                          Single,
                                          "Keep Rolling"},
                             // The first tick only sets 6; five frames, the fifth throws; eight
                             // pause ticks, the last sets 6 again: one throw every 13 ticks.
                             SequenceCase{"KeepRollingFromIdle",
                                          {{C2, 1}, {T, 40}},
                                          {{6, 1}, {19, 1}, {32, 1}},
                                          15,
                                          6,
                                          Keep,
                                          "Roll Flat Out"},
                             SequenceCase{"FlatOutFromIdle",
                                          {{C2, 2}, {T, 13}},
                                          {{1, B}, {7, B}, {13, B}},
                                          0,
                                          -6,
                                          Flat,
                                          "Stop Rolling"},
                             SequenceCase{"RollOnceAgainDuringItsFrames",
                                          {{C1, 1}, {T, 5}, {C1, 1}, {T, 20}},
                                          {{14, 1}},
                                          14,
                                          0,
                                          Single,
                                          "Keep Rolling"},
                             SequenceCase{"FlatOutPressedDuringRollOnceFrames",
                                          {{C1, 1}, {T, 4}, {C2, 2}, {T, 11}},
                                          {{kRollOnceFrames, B}, {kRollOnceFrames + 6, B}},
                                          kRollOnceFrames,
                                          -6,
                                          Flat,
                                          "Stop Rolling"},
                             SequenceCase{"StopPressedDuringKeepRollingFrames",
                                          {{C2, 1}, {T, 3}, {C2, 2}, {T, 20}},
                                          {{6, 1}},
                                          5,
                                          0,
                                          Single,
                                          "Keep Rolling"},
                             SequenceCase{"FlatOutPressedDuringKeepRollingFrames",
                                          {{C2, 1}, {T, 3}, {C2, 1}, {T, 9}},
                                          {{6, B}, {12, B}},
                                          5,
                                          -6,
                                          Flat,
                                          "Stop Rolling"},
                             SequenceCase{"FlatOutPressedDuringKeepRollingPause",
                                          {{C2, 1}, {T, 8}, {C2, 1}, {T, 6}},
                                          {{6, 1}, {14, B}},
                                          5,
                                          -6,
                                          Flat,
                                          "Stop Rolling"},
                             SequenceCase{"StopPressedDuringFlatOutPause",
                                          {{C2, 2}, {T, 1}, {C2, 1}, {T, 20}},
                                          {{1, B}},
                                          0,
                                          0,
                                          Single,
                                          "Keep Rolling"},
                             SequenceCase{"RollOncePressedWhileFlatOut",
                                          {{C2, 2}, {T, 1}, {C1, 1}, {T, 20}},
                                          {{1, B}, {1 + kRollOnceFrames, 1}},
                                          kRollOnceFrames,
                                          0,
                                          Single,
                                          "Keep Rolling"}),
                         testing::CaseName{});

TEST(ModeButton, StepsRoundTheThreeModes) {
    DiceState state;
    state.rollState = 4;
    const std::array<const char*, 4> captions{"Roll Flat Out", "Stop Rolling", "Keep Rolling",
                                              "Roll Flat Out"};
    for (int press = 0; press < 4; ++press) {
        Command2Click(state);
        EXPECT_EQ(state.rollMode, kRollModes[(press + 1) % 3]);
        EXPECT_EQ(state.controls.command2, captions[press]);
    }
    EXPECT_EQ(state.rollState, 4);
}

// ---------------------------------------------------------------------------------------------
// Bars and the scale.

/// One animated throw landing through the tick: its last frame draws 0.0, the throw draws u.
void ThrowByTick(DiceState& state, double u) {
    state.rollState = 2;
    state.rollMode = RollMode::SingleThrows;
    ScriptedSource source{0.0, u};
    Timer1Tick(state, source);
    ASSERT_EQ(source.left(), 0u);
}

TEST(Bars, SixteenthThrowOfOneSumRescalesEveryBar) {
    DiceState state = FreshState();
    // A bar that is not shown and out of place: the rescale redraws it from its count too.
    state.controls.shpBar[60] = {false, 100.0, 1234.0, 50.0, 99.0};
    ThrowByTick(state, 0.0);  // sum 1
    ThrowByTick(state, 0.0);
    for (int i = 0; i < 15; ++i) ThrowByTick(state, 0.4);  // sum 3
    EXPECT_EQ(state.barStep, 336.0);
    EXPECT_EQ(state.controls.shpBar[3].top, kAxisTop);  // exactly at the top: no rescale
    EXPECT_EQ(state.controls.shpBar[3].height, 15 * 336.0);
    EXPECT_EQ(state.controls.shpBar[1].top, kAxisBottom - 2 * 336.0);
    EXPECT_EQ(state.controls.shpBar[60].top, 1234.0);

    // The rescale changes only how far each bar reaches up from the x axis.
    const auto standing = [&](int s, double height) {
        BarShape bar = state.controls.shpBar[s];
        bar.top = kAxisBottom - height;
        bar.height = height;
        return bar;
    };
    const std::array<BarShape, 4> expected{standing(1, 2 * 252.0), standing(2, 0.0),
                                           standing(3, 16 * 252.0), standing(60, 0.0)};
    ThrowByTick(state, 0.4);
    EXPECT_EQ(state.barStep, 252.0);  // one rescale, not two
    EXPECT_EQ(state.controls.shpBar[1], expected[0]);
    EXPECT_EQ(state.controls.shpBar[2], expected[1]);
    EXPECT_EQ(state.controls.shpBar[3], expected[2]);
    EXPECT_EQ(state.controls.shpBar[60], expected[3]);
    EXPECT_EQ(state.controls.shpBar[60].left, 100.0);
}

TEST(Bars, BurstOfOneSumEndsInsideTheChart) {
    DiceState state = FreshState();
    state.faceProbs = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    state.rollMode = RollMode::FlatOut;
    ScriptedSource source(std::vector<double>(kBurstThrows, 0.5));
    Timer1Tick(state, source);
    ASSERT_EQ(state.sumCounts[6], kBurstThrows);
    // A rescale comes whenever count * step passes 5040 twips, the height of the y axis, so the
    // step ends at 336 * 0.75^k with the smallest k for which 10,000 throws fit: 23.
    EXPECT_DOUBLE_EQ(state.barStep, 336.0 * std::pow(0.75, 23));
    const BarShape& bar = state.controls.shpBar[6];
    EXPECT_GE(bar.top, kAxisTop);
    // Since the last rescale the bar grew by repeated additions, which round a little.
    EXPECT_NEAR(bar.height, kBurstThrows * state.barStep, 1e-6);
    EXPECT_NEAR(bar.top, kAxisBottom - kBurstThrows * state.barStep, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// The big dice.

TEST(BigDice, FramesShowAnEvenlyDrawnFaceOnEachVisibleDie) {
    DiceState state = FreshState(5);
    state.controls.image1Visible = {true, true, false, true};
    state.faceLabels = {6, 5, 4, 3, 2, 1};
    state.faceProbs = {1.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // frames ignore the weights
    state.rollState = 4;
    ScriptedSource source{0.0, kLargestUniform, kSixth};
    Timer1Tick(state, source);
    // faceLabels[floor(6u)]: u = 1/6 gives index 1; the hidden die keeps its face.
    EXPECT_EQ(state.controls.bigDieShown, (std::array<std::int16_t, kBigDieCount>{6, 1, 3, 5}));
    EXPECT_EQ(state.rollState, 3);
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);
}

TEST(BigDice, FrameIndexIsTheSixthOfUnitInterval) {
    const std::vector<std::pair<double, int>> rows{
        {0.0, 0}, {Below(kSixth), 0}, {kSixth, 1}, {0.5, 3}, {5.0 / 6, 5}, {kLargestUniform, 5}};
    for (const auto& [u, index] : rows) {
        DiceState state = FreshState();
        state.faceLabels = {1, 2, 3, 4, 5, 6};
        state.rollState = 5;
        ScriptedSource source{u};
        Timer1Tick(state, source);
        EXPECT_EQ(state.controls.bigDieShown[0], index + 1) << "u = " << u;
    }
}

struct ShownCase {
    const char* name;
    int dice;
    std::array<bool, kBigDieCount> visible;
    std::array<std::int16_t, kBigDieCount> shown;
};

class ThrownFaces : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ThrownFaces, AppearOnTheVisibleBigDice) {
    const ShownCase& c = GetParam();
    DiceState state = FreshState(c.dice);
    state.controls.image1Visible = c.visible;
    state.rollState = 2;
    std::vector<double> numbers;
    for (bool v : c.visible) {
        if (v) numbers.push_back(0.0);  // the last frame
    }
    // Die j (from 0) lands on face 6 - j % 6.
    for (int j = 0; j < c.dice; ++j) numbers.push_back((5 - j % 6 + 0.5) / 6);
    ScriptedSource source(numbers);
    Timer1Tick(state, source);
    EXPECT_EQ(source.left(), 0u);
    EXPECT_EQ(state.controls.bigDieShown, c.shown);
}

// Before the throw the big dice show 1, 2, 3, 4; the last frame turns the visible ones to 1.
INSTANTIATE_TEST_SUITE_P(
    DiceCounts, ThrownFaces,
    ::testing::Values(ShownCase{"One", 1, {true, false, false, false}, {6, 2, 3, 4}},
                      ShownCase{"Two", 2, {true, true, false, false}, {6, 5, 3, 4}},
                      ShownCase{"Four", 4, {true, true, true, true}, {6, 5, 4, 3}},
                      ShownCase{"FiveShowDice124", 5, {true, true, false, true}, {6, 5, 3, 3}},
                      ShownCase{"TenShowDice124", 10, {true, true, false, true}, {6, 5, 3, 3}}),
    testing::CaseName{});

TEST(Statistics, RewrittenAfterEveryThrow) {
    DiceState state = FreshState();
    ThrowByTick(state, 0.4);  // sum 3
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  3");
    ThrowByTick(state, 0.6);  // sum 4
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")], "Mean =  3.5");
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Variance")], "Variance =  0.25");
}

// ---------------------------------------------------------------------------------------------
// The distribution of the sums.

TEST(Distribution, TenLoadedRelabelledDiceMatchTheExactSumDistribution) {
    constexpr std::array<int, kFaceCount> weights{4, 1, 0, 2, 3, 2};  // total 12
    DiceState state = FreshState(10);
    state.faceLabels = {6, 1, 3, 3, 5, 2};
    for (int k = 0; k < kFaceCount; ++k) state.faceProbs[k] = weights[k] / 12.0;
    state.rollMode = RollMode::FlatOut;
    Pcg64Source source(20'240'601);
    constexpr int kBursts = 20;
    for (int tick = 0; tick < 6 * kBursts; ++tick) Timer1Tick(state, source);
    const std::int64_t n = ThrowCount(state.sumCounts);
    ASSERT_EQ(n, kBursts * kBurstThrows);

    // One die's distribution over the values it counts, then the sum of ten by convolution.
    std::array<double, 7> one{};
    for (int k = 0; k < kFaceCount; ++k) one[state.faceLabels[k]] += weights[k] / 12.0;
    std::vector<double> sum{1.0};
    for (int die = 0; die < 10; ++die) {
        std::vector<double> next(sum.size() + 6, 0.0);
        for (std::size_t s = 0; s < sum.size(); ++s) {
            for (int v = 1; v <= 6; ++v) next[s + v] += sum[s] * one[v];
        }
        sum = std::move(next);
    }

    // Sums of probability 0 (below 10) never come up. Elsewhere adjacent sums are merged,
    // from sum 1 upwards, until a bin expects at least 5 throws; a short rest joins the last.
    std::vector<std::pair<double, double>> bins;  // expected, observed
    double expected = 0.0;
    double observed = 0.0;
    for (int s = 1; s <= kMaxSum; ++s) {
        if (sum[s] == 0.0) {
            EXPECT_EQ(state.sumCounts[s], 0) << "sum " << s;
        }
        expected += static_cast<double>(n) * sum[s];
        observed += static_cast<double>(state.sumCounts[s]);
        if (expected >= 5.0) {
            bins.emplace_back(expected, observed);
            expected = observed = 0.0;
        }
    }
    bins.back().first += expected;
    bins.back().second += observed;

    double chiSquare = 0.0;
    for (const auto& [e, o] : bins) chiSquare += (o - e) * (o - e) / e;

    // With 200,000 throws the merging leaves 41 bins (sums up to 19 together, one bin per sum
    // from 20 to 58, then 59 with 60), so 40 degrees of freedom. For a false alarm once in a
    // thousand runs of a correct engine the critical value is the 0.999 quantile of chi-square
    // with 40 degrees of freedom, 73.40. A fair die in place of the loaded one, or one face's
    // label mixed up, gives values from ten thousand up.
    ASSERT_EQ(bins.size(), 41u);
    EXPECT_LT(chiSquare, 73.40) << "chi-square over " << bins.size() << " bins";
}

// The tick draws from the program's own generator without going through the interface; the
// same numbers handed out through the interface must make the same throws, and leave the
// generator where they leave it.
TEST(Distribution, ProgramsGeneratorThrowsAsItsNumbersDoThroughTheInterface) {
    class Forwarding final : public UniformSource {
      public:
        explicit Forwarding(std::uint64_t seed) : inner_(seed) {}
        double next() override { return inner_.next(); }

      private:
        Pcg64Source inner_;
    };

    DiceState direct = FreshState(10);
    direct.faceProbs = {0.1, 0.3, 0.05, 0.25, 0.2, 0.1};
    direct.faceLabels = {6, 1, 3, 3, 5, 2};
    direct.controls.image1Visible = {true, true, false, true};
    direct.rollMode = RollMode::FlatOut;
    DiceState forwarded = direct;
    Pcg64Source source(7);
    Forwarding through(7);
    for (int tick = 0; tick < 13; ++tick) {
        Timer1Tick(direct, source);
        Timer1Tick(forwarded, through);
    }
    ASSERT_EQ(ThrowCount(direct.sumCounts), 3 * kBurstThrows);
    EXPECT_EQ(direct.sumCounts, forwarded.sumCounts);
    EXPECT_EQ(direct.lastFaces, forwarded.lastFaces);
    EXPECT_EQ(direct.controls.bigDieShown, forwarded.controls.bigDieShown);
    EXPECT_EQ(direct.barStep, forwarded.barStep);
    EXPECT_EQ(source.next(), through.next());
}

}  // namespace
}  // namespace rollwick
