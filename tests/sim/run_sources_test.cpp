// SPDX-License-Identifier: MIT
#include "sim/run_sources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "sim/roll_engine.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

// The throws of a run are pcg64's of its seed, after the first 64 bits that seed the frames'
// generator: what a user's own program, given the seed, can reproduce.
TEST(SeededSources, ThrowTheSeedsNumbersAndFrameFromTheFirstOfThem) {
    DiceState state = StartUp(8'080);
    SeededSources sources;
    sources.follow(state);
    Pcg64Source reference(8'080);
    Pcg64Source frames(reference.nextBits());
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(sources.throws().next(), reference.next()) << "number " << i + 1;
        ASSERT_EQ(sources.frames().next(), frames.next()) << "frame number " << i + 1;
    }
}

TEST(SeededSources, StartAgainOnlyWhenTheRunChanges) {
    DiceState state = StartUp(3);
    SeededSources sources;
    sources.follow(state);
    const double first = sources.throws().next();
    sources.follow(state);
    EXPECT_NE(sources.throws().next(), first) << "started again within one run";

    RunAgain(state);  // the same seed, a new run
    sources.follow(state);
    EXPECT_EQ(sources.throws().next(), first);
}

// Sources restored from what they saved draw what the saved ones draw, and start again at the
// same change of run: before the first follow(), within a run, and after a new run began.
TEST(SeededSources, RestoredFromWhatTheySavedDrawAsTheyWould) {
    DiceState state = StartUp(12);
    for (const int drawnBefore : {-1, 0, 7}) {
        SeededSources saving;
        if (drawnBefore >= 0) saving.follow(state);
        for (int i = 0; i < drawnBefore; ++i) saving.throws().next();
        const SourcesState saved = saving.saved();
        ASSERT_TRUE(SourcesStateParses(saved));
        EXPECT_EQ(saved.started, drawnBefore >= 0);
        SeededSources restored;
        restored.restore(saved);
        EXPECT_EQ(restored.saved(), saved);
        for (int round = 0; round < 2; ++round) {
            saving.follow(state);
            restored.follow(state);
            for (int i = 0; i < 20; ++i) {
                ASSERT_EQ(restored.throws().next(), saving.throws().next()) << drawnBefore;
                ASSERT_EQ(restored.frames().next(), saving.frames().next()) << drawnBefore;
            }
            RunAgain(state);
        }
    }
}

TEST(SourcesState, ParsesOnlyWithBothGeneratorsTexts) {
    SeededSources sources;
    const SourcesState good = sources.saved();
    EXPECT_TRUE(SourcesStateParses(good));
    SourcesState noThrows = good;
    noThrows.throws = "1 2 3";
    EXPECT_FALSE(SourcesStateParses(noThrows));
    SourcesState noFrames = good;
    noFrames.frames.clear();
    EXPECT_FALSE(SourcesStateParses(noFrames));
}

// Thrown in two goes or in one, flat out, the throws are those the window throws flat out to a
// Stop After of their sum: the same counts, tallies and record.
TEST(ThrowFlatOut, ThrowsInGoesAsTheWindowThrowsFlatOut) {
    DiceState twice = StartUp(606);
    SeededSources twiceSources;
    ThrowFlatOut(twice, twiceSources, 4'321);
    EXPECT_EQ(ThrowCount(twice.sumCounts), 4'321);
    EXPECT_EQ(twice.stopAfter, 0) << "its own stop is not left behind";
    EXPECT_EQ(twice.rollMode, RollMode::SingleThrows);
    ThrowFlatOut(twice, twiceSources, 25'679);

    DiceState window = StartUp(606);
    SeededSources windowSources;
    ChooseStopAfter(window, 30'000);
    Command2Click(window);
    Command2Click(window);
    while (!Stopped(window)) Timer1Tick(window, windowSources);

    EXPECT_EQ(twice.sumCounts, window.sumCounts);
    EXPECT_EQ(twice.faceTallies, window.faceTallies);
    EXPECT_EQ(RecordRowsOf(twice), RecordRowsOf(window));
    EXPECT_EQ(windowSources.saved(), twiceSources.saved());
}

TEST(ThrowFlatOut, StopsAtTheUsersStopAfterFirst) {
    DiceState state = StartUp(7);
    SeededSources sources;
    ChooseStopAfter(state, 100);
    ThrowFlatOut(state, sources, 1'000);
    EXPECT_EQ(ThrowCount(state.sumCounts), 100);
    EXPECT_EQ(state.stopAfter, 100);
    ThrowFlatOut(state, sources, 1'000);
    EXPECT_EQ(ThrowCount(state.sumCounts), 100) << "stopped, it throws no more";
}

// Two starts a moment apart take different seeds; a clock seed that were fixed would throw
// every session alike.
TEST(ClockSeed, DiffersAMomentLater) {
    const std::uint64_t first = ClockSeed();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    while (std::chrono::steady_clock::now() < until) {
    }
    EXPECT_NE(ClockSeed(), first);
}

}  // namespace
}  // namespace rollwick
