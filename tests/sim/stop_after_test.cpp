// SPDX-License-Identifier: MIT
#include "sim/stop_after.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/scripted_source.h"
#include "support/statistic_row.h"

namespace rollwick {
namespace {

using testing::StatisticRowOf;

using testing::CaseName;
using testing::ScriptedSource;

enum class Start { RollOnce, KeepRolling, FlatOut };

/// The numbers a run draws, one die with one big die shown: every frame draws one number and
/// every throw one a die. Roll Once shows nine frames a throw (the ninth also throws), keep
/// rolling five, flat out none.
std::size_t DrawsOf(Start start, std::int64_t throws, int dice = 1) {
    const std::int64_t frames = start == Start::RollOnce ? 9 : start == Start::KeepRolling ? 5 : 0;
    return static_cast<std::size_t>(throws * (frames + dice));
}

/// Runs the engine as a user would from `start` until it stops, or for a tick budget far past
/// the number; presses Roll Once again each time the engine comes to rest.
void RunUntilStopped(DiceState& state, UniformSource& source, Start start) {
    if (start != Start::RollOnce) Command2Click(state);
    if (start == Start::FlatOut) Command2Click(state);
    const std::int64_t budget = 14 * state.stopAfter + 20;
    for (std::int64_t tick = 0; tick < budget && !Stopped(state); ++tick) {
        if (start == Start::RollOnce && state.rollState == 0) Command1Click(state);
        Timer1Tick(state, source);
    }
}

/// The engine as the stop must leave it: at rest, the mode button offering Keep Rolling.
void ExpectAtRest(const DiceState& state) {
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.rollState, 0);
    EXPECT_EQ(state.controls.command2, "Keep Rolling");
}

struct StopCase {
    const char* name;
    Start start;
    int dice;
    std::int64_t rolledOnceBefore;  ///< throws of Roll Once before the run starts
    std::int64_t number;
};

class StopAfterRun : public ::testing::TestWithParam<StopCase> {};

// The source holds exactly the numbers of the throws up to the number and of their frames: a
// throw beyond it, even one taken back afterwards, asks for a number the source does not have.
TEST_P(StopAfterRun, StopsAtExactlyTheNumberAndThrowsNothingMore) {
    const StopCase& c = GetParam();
    DiceState state = StartUp(0);
    state.diceCount = static_cast<std::int16_t>(c.dice);
    ResetHistogram(state);
    ScriptedSource source(
        std::vector<double>(DrawsOf(Start::RollOnce, c.rolledOnceBefore, c.dice) +
                                DrawsOf(c.start, c.number - c.rolledOnceBefore, c.dice),
                            0.5));
    ChooseStopAfter(state, c.number);
    for (std::int64_t t = 0; t < c.rolledOnceBefore; ++t) {
        Command1Click(state);
        for (int tick = 0; tick < 9; ++tick) Timer1Tick(state, source);
    }

    RunUntilStopped(state, source, c.start);
    ASSERT_EQ(ThrowCount(state.sumCounts), c.number);
    EXPECT_EQ(source.left(), 0u) << "fewer frames or throws than the run should make";
    EXPECT_TRUE(Stopped(state));
    ExpectAtRest(state);
    // Sums and scale as the engine left them: every throw of 0.5 shows face 4 on every die.
    EXPECT_EQ(state.sumCounts[4 * c.dice], c.number);
    EXPECT_EQ(state.faceTallies,
              (std::array<std::int64_t, kFaceCount>{0, 0, 0, c.dice * c.number, 0, 0}));
    EXPECT_EQ(state.controls.lblStatistics[StatisticRowOf("Mean")],
              "Mean =  " + std::to_string(4 * c.dice));

    // Nothing throws until an unlock: the presses change nothing, the ticks draw nothing.
    for (int press = 0; press < 3; ++press) {
        Command1Click(state);
        Command2Click(state);
        for (int tick = 0; tick < 40; ++tick) Timer1Tick(state, source);
    }
    EXPECT_EQ(ThrowCount(state.sumCounts), c.number);
    ExpectAtRest(state);
}

INSTANTIATE_TEST_SUITE_P(
    StopAfter, StopAfterRun,
    ::testing::Values(StopCase{"FlatOutInItsFirstBurstAt100", Start::FlatOut, 1, 0, 100},
                      StopCase{"FlatOutAt1000", Start::FlatOut, 1, 0, 1'000},
                      StopCase{"FlatOutAtTheEndOfItsFirstBurst", Start::FlatOut, 1, 0, 10'000},
                      StopCase{"FlatOutTenDiceAt1000", Start::FlatOut, 10, 0, 1'000},
                      // 3 + 9 bursts of 10,000 leave 9,997 for the tenth burst.
                      StopCase{"FlatOutInItsTenthBurst", Start::FlatOut, 1, 3, 100'000},
                      StopCase{"FlatOutAfterRollOnce", Start::FlatOut, 1, 3, 1'000},
                      StopCase{"KeepRollingAt100", Start::KeepRolling, 1, 0, 100},
                      StopCase{"KeepRollingAt1000", Start::KeepRolling, 1, 0, 1'000},
                      StopCase{"KeepRollingAt10000", Start::KeepRolling, 1, 0, 10'000},
                      StopCase{"RollOnceAt100", Start::RollOnce, 1, 0, 100},
                      StopCase{"RollOnceAt1000", Start::RollOnce, 1, 0, 1'000},
                      StopCase{"RollOnceAt10000", Start::RollOnce, 1, 0, 10'000}),
    CaseName());

/// One die stopped at 100 throws from flat out.
DiceState StoppedAt100() {
    DiceState state = StartUp(0);
    ChooseStopAfter(state, 100);
    ScriptedSource source(std::vector<double>(100, 0.5));
    RunUntilStopped(state, source, Start::FlatOut);
    EXPECT_TRUE(Stopped(state));
    return state;
}

struct UnlockCase {
    const char* name;
    std::function<void(DiceState&)> change;
    bool unlocks;
    std::int64_t countAfterRollOnce;  ///< after the change and one press of Roll Once
};

class StopAfterUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(StopAfterUnlock, RollOnceThrowsAgainOnlyAfterAnUnlock) {
    const UnlockCase& c = GetParam();
    DiceState state = StoppedAt100();
    c.change(state);
    EXPECT_EQ(Stopped(state), !c.unlocks);
    Pcg64Source source(5);
    Command1Click(state);
    for (int tick = 0; tick < 9; ++tick) Timer1Tick(state, source);
    EXPECT_EQ(ThrowCount(state.sumCounts), c.countAfterRollOnce);
    EXPECT_EQ(state.rollState, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StopAfter, StopAfterUnlock,
    ::testing::Values(
        UnlockCase{"Reset", [](DiceState& s) { Command3Click(s); }, true, 1},
        UnlockCase{"MoreDice", [](DiceState& s) { CmbDiceChange(s, "Two Dice"); }, true, 1},
        UnlockCase{"TheDiceInForceChosenAgain", [](DiceState& s) { CmbDiceChange(s, "One Die"); },
                   true, 1},
        UnlockCase{"ALargerNumber", [](DiceState& s) { ChooseStopAfter(s, 1'000); }, true, 101},
        UnlockCase{"Never", [](DiceState& s) { ChooseStopAfter(s, 0); }, true, 101},
        UnlockCase{"TheSameNumber", [](DiceState& s) { ChooseStopAfter(s, 100); }, false, 100},
        UnlockCase{"ASmallerNumber", [](DiceState& s) { ChooseStopAfter(s, 50); }, false, 100},
        UnlockCase{"AWeight", [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Left); },
                   false, 100},
        UnlockCase{"ALabel", [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); },
                   false, 100},
        UnlockCase{"Example1", [](DiceState& s) { BtnEx1Click(s); }, false, 100}),
    CaseName());

// A Reset keeps the number: the next run stops at it too.
TEST(StopAfter, AResetKeepsTheNumberForTheNextRun) {
    DiceState state = StoppedAt100();
    Command3Click(state);
    EXPECT_EQ(state.stopAfter, 100);
    ScriptedSource source(std::vector<double>(100, 0.25));
    RunUntilStopped(state, source, Start::FlatOut);
    EXPECT_EQ(ThrowCount(state.sumCounts), 100);
    EXPECT_EQ(state.sumCounts[2], 100);
}

TEST(StopAfter, ALargerNumberLetsFlatOutGoOnToIt) {
    DiceState state = StartUp(0);
    ChooseStopAfter(state, 1'000);
    ScriptedSource source(std::vector<double>(10'000, 0.5));
    RunUntilStopped(state, source, Start::FlatOut);
    ASSERT_EQ(ThrowCount(state.sumCounts), 1'000);

    ChooseStopAfter(state, 10'000);
    EXPECT_FALSE(Stopped(state));
    ExpectAtRest(state);
    RunUntilStopped(state, source, Start::FlatOut);
    EXPECT_EQ(ThrowCount(state.sumCounts), 10'000);
    EXPECT_EQ(source.left(), 0u);
    ExpectAtRest(state);
}

// A number already reached stops the engine at once, wherever it was: in a flat-out pause, or
// in the frames of Roll Once, whose throw then never lands.
TEST(StopAfter, ANumberAlreadyReachedStopsAtOnce) {
    DiceState state = StartUp(0);
    Pcg64Source source(11);
    Command2Click(state);
    Command2Click(state);
    Timer1Tick(state, source);  // an idle engine going flat out throws a burst at once
    ASSERT_EQ(ThrowCount(state.sumCounts), kBurstThrows);
    ASSERT_EQ(state.rollMode, RollMode::FlatOut);
    ChooseStopAfter(state, 1'000);
    EXPECT_TRUE(Stopped(state));
    ExpectAtRest(state);
    for (int tick = 0; tick < 20; ++tick) Timer1Tick(state, source);
    EXPECT_EQ(ThrowCount(state.sumCounts), kBurstThrows);

    Command3Click(state);
    ChooseStopAfter(state, 0);
    ScriptedSource frames(std::vector<double>(4, 0.5));
    Command1Click(state);
    for (int tick = 0; tick < 3; ++tick) Timer1Tick(state, frames);
    state.sumCounts[5] = 100;  // as if thrown before
    ChooseStopAfter(state, 100);
    ExpectAtRest(state);
    for (int tick = 0; tick < 20; ++tick) Timer1Tick(state, frames);
    EXPECT_EQ(ThrowCount(state.sumCounts), 100);
    EXPECT_EQ(frames.left(), 1u) << "frames went on after the stop";
}

struct LeftCase {
    const char* name;
    std::int64_t number;
    std::int64_t counted;
    std::int64_t left;
};

class ThrowsLeft : public ::testing::TestWithParam<LeftCase> {};

TEST_P(ThrowsLeft, AreTheNumberLessTheCount) {
    const LeftCase& c = GetParam();
    DiceState state = StartUp(0);
    state.stopAfter = c.number;
    state.sumCounts[3] = c.counted;
    EXPECT_EQ(ThrowsBeforeTheStop(state), c.left);
    EXPECT_EQ(Stopped(state), c.number > 0 && c.left == 0);
}

INSTANTIATE_TEST_SUITE_P(
    StopAfter, ThrowsLeft,
    ::testing::Values(LeftCase{"Never", 0, 12, std::numeric_limits<std::int64_t>::max()},
                      LeftCase{"NeverWithNoThrows", 0, 0, std::numeric_limits<std::int64_t>::max()},
                      LeftCase{"Below", 100, 30, 70}, LeftCase{"OneShort", 1'000'000, 999'999, 1},
                      LeftCase{"At", 100, 100, 0}, LeftCase{"Past", 100, 150, 0}),
    CaseName());

}  // namespace
}  // namespace rollwick
