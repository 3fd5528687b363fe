// SPDX-License-Identifier: MIT
#include "sim/run_sources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "sim/runs.h"
#include "sim/startup.h"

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
