// SPDX-License-Identifier: MIT
#include "sim/runs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/statistics.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct SeedTextCase {
    const char* name;
    const char* text;
    std::optional<std::uint64_t> seed;
};

class SeedText : public ::testing::TestWithParam<SeedTextCase> {};

TEST_P(SeedText, IsDecimalDigitsUpTo2To64Less1) {
    EXPECT_EQ(SeedFromText(GetParam().text), GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedText,
    ::testing::Values(SeedTextCase{"Zero", "0", 0}, SeedTextCase{"Small", "42", 42},
                      SeedTextCase{"LeadingZeros", "007", 7},
                      SeedTextCase{"Largest", "18446744073709551615", kLargestSeed},
                      SeedTextCase{"Negative", "-1", std::nullopt},
                      SeedTextCase{"TwoTo64", "18446744073709551616", std::nullopt},
                      SeedTextCase{"FarPastTheLargest", "99999999999999999999", std::nullopt},
                      SeedTextCase{"Exponent", "1e3", std::nullopt},
                      SeedTextCase{"Empty", "", std::nullopt},
                      SeedTextCase{"PlusSign", "+5", std::nullopt},
                      SeedTextCase{"SpaceBefore", " 5", std::nullopt},
                      SeedTextCase{"SpaceAfter", "5 ", std::nullopt},
                      SeedTextCase{"Hexadecimal", "0x10", std::nullopt},
                      SeedTextCase{"Fraction", "5.0", std::nullopt}),
    CaseName());

/// How a run is thrown: its first press, and the presses that keep it going.
enum class Start { RollOnce, KeepRolling, FlatOut };

/// The state at start-up with `dice` dice and a first run of `seed`, stopping after `throws`.
DiceState SeededState(std::uint64_t seed, const char* dice, std::int64_t throws) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, dice);
    StartWithSeed(state, seed);
    ChooseStopAfter(state, throws);
    return state;
}

/// Throws from `start` until the Stop After number stops the run; Roll Once is pressed again
/// whenever the engine rests, and `extraFrames` times more during the frames of each press, so
/// that the same throws come after more frames.
void ThrowToTheStop(DiceState& state, RunSources& sources, Start start, int extraFrames = 0) {
    if (start != Start::RollOnce) Command2Click(state);
    if (start == Start::FlatOut) Command2Click(state);
    for (int tick = 0; tick < 1'000'000 && !Stopped(state); ++tick) {
        if (start == Start::RollOnce && state.rollState == 0) {
            Command1Click(state);
            for (int again = 0; again < extraFrames; ++again) {
                Timer1Tick(state, sources);
                Command1Click(state);  // back to the first of nine frames
            }
        }
        Timer1Tick(state, sources);
    }
    ASSERT_TRUE(Stopped(state));
}

/// All that the counts' and the faces' tables of a run are made of: the counts, the face
/// tallies, and the dice whose exact distribution stands beside them.
std::tuple<SumTable<std::int64_t>, std::array<std::int64_t, kFaceCount>, DiceInForce> Tally(
    const DiceState& state) {
    return {state.sumCounts, state.faceTallies, DiceInForceOf(state)};
}

TEST(Runs, TheSameSeedAndPressesThrowTheSameAndAnotherSeedOtherwise) {
    DiceState first = SeededState(77, "Three Dice", 200);
    DiceState second = SeededState(77, "Three Dice", 200);
    DiceState other = SeededState(78, "Three Dice", 200);
    SeededSources a, b, c;
    ThrowToTheStop(first, a, Start::KeepRolling);
    ThrowToTheStop(second, b, Start::KeepRolling);
    ThrowToTheStop(other, c, Start::KeepRolling);
    EXPECT_EQ(first.sumCounts, second.sumCounts);
    EXPECT_EQ(first.controls.bigDieShown, second.controls.bigDieShown);
    // Two seeds throwing 200 times three dice alike would be a coincidence past any chance.
    EXPECT_NE(first.sumCounts, other.sumCounts);
}

// The frames draw from a generator of their own, so more of them before each throw leave the
// throws as they were; a tick that drew its frames from the throws' generator would shift them.
TEST(Runs, TheAnimationsFramesDoNotChangeWhatASeedThrows) {
    DiceState quick = SeededState(2024, "Three Dice", 60);
    DiceState slow = quick;
    DiceState keepRolling = quick;
    DiceState flatOut = quick;
    SeededSources a, b, c, d;
    ThrowToTheStop(quick, a, Start::RollOnce);
    ThrowToTheStop(slow, b, Start::RollOnce, 4);
    ThrowToTheStop(keepRolling, c, Start::KeepRolling);
    ThrowToTheStop(flatOut, d, Start::FlatOut);
    EXPECT_EQ(quick.sumCounts, slow.sumCounts);
    EXPECT_EQ(quick.sumCounts, keepRolling.sumCounts);
    EXPECT_EQ(quick.sumCounts, flatOut.sumCounts);
    EXPECT_EQ(quick.faceTallies, flatOut.faceTallies);
    EXPECT_EQ(quick.lastFaces, flatOut.lastFaces) << "the last throw differs";
}

struct AgainCase {
    const char* name;
    Start start;
    const char* dice;
    std::int64_t throws;
};

class RunAgainRepeats : public ::testing::TestWithParam<AgainCase> {};

// A run that went in one mode from its start to its Stop After number, repeated: Run Again
// starts the same mode itself, and the counts come out the same, beside the same dice.
TEST_P(RunAgainRepeats, TheRunItRepeats) {
    const AgainCase& c = GetParam();
    DiceState state = SeededState(31'337, c.dice, c.throws);
    SeededSources sources;
    ThrowToTheStop(state, sources, c.start);
    const auto first = Tally(state);
    const std::uint64_t seed = state.seed;

    RunAgain(state);
    EXPECT_EQ(state.seed, seed);
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);
    const RollMode started = c.start == Start::FlatOut       ? RollMode::FlatOut
                             : c.start == Start::KeepRolling ? RollMode::KeepRolling
                                                             : RollMode::SingleThrows;
    EXPECT_EQ(state.rollMode, started);
    EXPECT_EQ(state.controls.command2, ModeCaptionOf(started));
    for (int tick = 0; tick < 1'000'000 && !Stopped(state); ++tick) {
        if (c.start == Start::RollOnce && state.rollState == 0) Command1Click(state);
        Timer1Tick(state, sources);
    }
    EXPECT_EQ(Tally(state), first);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunAgainRepeats,
    ::testing::Values(AgainCase{"RollOnce", Start::RollOnce, "Two Dice", 50},
                      AgainCase{"KeepRolling", Start::KeepRolling, "Five Dice", 100},
                      AgainCase{"FlatOut", Start::FlatOut, "Ten Dice", 100'000}),
    CaseName());

// A run's mode is the one its first throw was made in, whatever it went on in: a run started
// with Roll Once and carried on flat out is repeated from a press of Roll Once, not flat out.
TEST(Runs, RunAgainStartsTheModeOfTheFirstThrowNotOfTheLast) {
    DiceState state = SeededState(4'711, "Two Dice", 500);
    SeededSources sources;
    Command1Click(state);
    for (int tick = 0; tick < 100 && state.rollState != 0; ++tick) Timer1Tick(state, sources);
    ASSERT_EQ(ThrowCount(state.sumCounts), 1);
    ThrowToTheStop(state, sources, Start::FlatOut);
    ASSERT_EQ(ThrowCount(state.sumCounts), 500);

    RunAgain(state);
    EXPECT_EQ(state.runMode, std::nullopt) << "Run Again threw before its first tick";
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.controls.command2, ModeCaptionOf(RollMode::SingleThrows));
    EXPECT_EQ(state.rollState, FramesThenThrow(kRollOnceFrames)) << "Roll Once was not pressed";
}

TEST(Runs, RunAgainBeforeTheFirstThrowOnlyResets) {
    DiceState state = SeededState(5, "One Die", 0);
    Command2Click(state);  // keep rolling chosen, nothing thrown yet
    RunAgain(state);
    EXPECT_EQ(state.seed, 5u);
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.rollState, 0);
    EXPECT_EQ(state.controls.command2, "Keep Rolling");
}

// Each reset starts the next run with a seed fixed by the last, so a session started with one
// seed repeats whole, its later runs too; a reset that kept the seed would throw its run again.
TEST(Runs, AResetStartsTheNextSeedSoASessionRepeats) {
    const auto session = [](std::uint64_t seed) {
        DiceState state = SeededState(seed, "Two Dice", 100);
        SeededSources sources;
        ThrowToTheStop(state, sources, Start::FlatOut);
        const auto firstCounts = state.sumCounts;
        Command3Click(state);
        EXPECT_EQ(state.seed, NextSeed(seed));
        ThrowToTheStop(state, sources, Start::FlatOut);
        EXPECT_NE(state.sumCounts, firstCounts) << "the next run threw the last one again";
        const std::uint64_t secondSeed = state.seed;
        CmbDiceChange(state, "Four Dice");
        EXPECT_EQ(state.seed, NextSeed(secondSeed));
        ThrowToTheStop(state, sources, Start::FlatOut);
        return state.sumCounts;
    };
    EXPECT_EQ(session(99), session(99));
    EXPECT_NE(NextSeed(99), 99u);
    EXPECT_NE(NextSeed(99), NextSeed(100));
}

struct SettingUpCase {
    const char* name;
    void (*setUp)(DiceState&);
};

class SettingUpKeepsTheSeed : public ::testing::TestWithParam<SettingUpCase> {};

// Before the first throw nothing has been drawn with the seed, so setting up keeps it: the seed
// shown is then the one the run's throws are drawn with, and typing it back repeats the run.
TEST_P(SettingUpKeepsTheSeed, UntilTheFirstThrow) {
    DiceState state = StartUp(42);
    GetParam().setUp(state);
    EXPECT_EQ(state.seed, 42u);
    ChooseStopAfter(state, 100);
    SeededSources sources;
    ThrowToTheStop(state, sources, Start::FlatOut);

    DiceState typedBack = StartUp(state.seed);
    GetParam().setUp(typedBack);
    ChooseStopAfter(typedBack, 100);
    SeededSources typedBackSources;
    ThrowToTheStop(typedBack, typedBackSources, Start::FlatOut);
    EXPECT_EQ(Tally(typedBack), Tally(state)) << "the seed shown does not repeat the run";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SettingUpKeepsTheSeed,
    ::testing::Values(
        SettingUpCase{"Reset", [](DiceState& s) { Command3Click(s); }},
        SettingUpCase{"TwoDice", [](DiceState& s) { CmbDiceChange(s, "Two Dice"); }},
        SettingUpCase{"DiceTwiceAndReset",
                      [](DiceState& s) {
                          CmbDiceChange(s, "Five Dice");
                          CmbDiceChange(s, "Three Dice");
                          Command3Click(s);
                      }},
        SettingUpCase{"Weight", [](DiceState& s) { BtnProbsMouseDown(s, 5, MouseButton::Left); }},
        SettingUpCase{"Label", [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); }},
        SettingUpCase{"TestAgainst",
                      [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }},
        SettingUpCase{"OwnDice",
                      [](DiceState& s) {
                          ChooseOwnDice(s, {2, 1, 1, 1, 1, 1});
                      }},
        SettingUpCase{"StopAfter", [](DiceState& s) { ChooseStopAfter(s, 1'000); }},
        // A press of Roll Once whose frames are cut short by a Reset throws nothing.
        SettingUpCase{"FramesThenReset",
                      [](DiceState& s) {
                          SeededSources sources;
                          Command1Click(s);
                          Timer1Tick(s, sources);
                          Command3Click(s);
                      }}),
    CaseName());

// A later run of a session is typed back too: its seed, with the same setting-up, throws the
// same counts from a fresh start.
TEST(Runs, TheSeedShownForALaterRunRepeatsItFromAFreshStart) {
    DiceState state = SeededState(42, "Two Dice", 100);
    SeededSources sources;
    ThrowToTheStop(state, sources, Start::FlatOut);
    CmbDiceChange(state, "Three Dice");
    const std::uint64_t shown = state.seed;
    EXPECT_EQ(shown, NextSeed(42));
    Command3Click(state);  // nothing thrown since the change
    EXPECT_EQ(state.seed, shown);
    ThrowToTheStop(state, sources, Start::FlatOut);

    DiceState fresh = SeededState(shown, "Three Dice", 100);
    SeededSources freshSources;
    ThrowToTheStop(fresh, freshSources, Start::FlatOut);
    EXPECT_EQ(Tally(fresh), Tally(state));
}

// The seed of the next run must be unrelated to the numbers of the last: were it the first
// number of the throws' generator, which seeds the animation's frames, the new run's throws
// would draw the numbers the last run's frames drew, one place on.
TEST(Runs, TheNextRunsThrowsAreNotTheLastRunsFrames) {
    DiceState state = SeededState(2'718, "One Die", 1);
    SeededSources sources;
    ThrowToTheStop(state, sources, Start::RollOnce);
    SeededSources lastRun;
    lastRun.follow(state);
    std::set<std::uint64_t> lastFrames;
    for (int draw = 0; draw < 64; ++draw) lastFrames.insert(lastRun.frames().nextBits());

    Command3Click(state);
    ASSERT_NE(state.seed, 2'718u);
    sources.follow(state);
    int shared = 0;
    for (int draw = 0; draw < 64; ++draw) {
        shared += lastFrames.contains(sources.throws().nextBits()) ? 1 : 0;
    }
    // Two unrelated streams of 64-bit numbers share none of 64 draws but by a chance of 2^-52.
    EXPECT_EQ(shared, 0) << "the next run throws the numbers the last run's frames drew";
}

TEST(Runs, NewRunResetsWithTheSeedItIsGivenAndKeepsTheStopAfterNumber) {
    DiceState state = SeededState(12, "Two Dice", 100);
    SeededSources sources;
    ThrowToTheStop(state, sources, Start::FlatOut);
    const auto oldCounts = state.sumCounts;
    NewRun(state, 4'242);
    EXPECT_EQ(state.seed, 4'242u);
    EXPECT_EQ(ThrowCount(state.sumCounts), 0);
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.stopAfter, 100);
    ThrowToTheStop(state, sources, Start::FlatOut);

    DiceState fresh = SeededState(4'242, "Two Dice", 100);
    SeededSources freshSources;
    ThrowToTheStop(fresh, freshSources, Start::FlatOut);
    EXPECT_EQ(state.sumCounts, fresh.sumCounts) << "the seed shown does not repeat the run";
    EXPECT_NE(state.sumCounts, oldCounts);
}

}  // namespace
}  // namespace rollwick
