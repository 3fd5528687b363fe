// SPDX-License-Identifier: MIT
#include "sim/opened_in_force.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "stats/statistics.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

constexpr std::uint64_t kFreshSeed = 4'242;

/// A run of `seed` thrown flat out for a few bursts with a loaded die, and its sources.
struct ThrownRun {
    DiceState state;
    SeededSources sources;
};

void ThrowFlatOut(DiceState& state, SeededSources& sources, int ticks) {
    Command2Click(state);
    Command2Click(state);
    for (int t = 0; t < ticks; ++t) Timer1Tick(state, sources);
}

struct OpenedCase {
    const char* name;
    bool carriedOn;  ///< a run with its sources, else a die
};

class PutInForce : public ::testing::TestWithParam<OpenedCase> {};

// Whatever the window had formed before (its record, its trackers, its second windows) follows
// the counts of the dice's changes and the run number: an opened state that brought its own
// counts could match the window's and be drawn as the old dice. A run carried on keeps its
// seed, throws and record and its sources where they stood; a die starts a run of its own.
TEST_P(PutInForce, IsANewRunOfNewDiceAfterAnyTheWindowHad) {
    const OpenedCase& c = GetParam();
    DiceState window = StartUp(1);
    SeededSources windowSources;
    BtnProbsMouseDown(window, 2, MouseButton::Left);
    ThrowFlatOut(window, windowSources, 3 * kFlatOutPause);
    const DiceChanges before = window.diceChanges;
    const std::uint64_t runBefore = window.runNumber;

    DiceState saved = StartUp(9);
    SeededSources savedSources;
    ThrowFlatOut(saved, savedSources, 2 * kFlatOutPause);
    const std::optional<SourcesState> sources =
        c.carriedOn ? std::optional<SourcesState>(savedSources.saved()) : std::nullopt;
    const std::size_t segments = saved.record.segments.size();
    if (!c.carriedOn) {
        ResetHistogram(saved);
    }

    PutOpenedInForce(window, saved, windowSources, sources, kFreshSeed);
    EXPECT_EQ(window.diceChanges.inForce, before.inForce + 1);
    EXPECT_EQ(window.diceChanges.testedAgainst, before.testedAgainst + 1);
    EXPECT_EQ(window.runNumber, runBefore + 1);
    EXPECT_EQ(window.sumCounts, saved.sumCounts);
    if (c.carriedOn) {
        EXPECT_EQ(window.seed, saved.seed);
        EXPECT_EQ(window.record.segments.size(), segments) << "no segment for the same dice";
        EXPECT_EQ(window.record.points.size(), saved.record.points.size());
        // The sources go on from where the saved run's stood, and follow the new run number.
        windowSources.follow(window);
        EXPECT_EQ(windowSources.throws().next(), savedSources.throws().next());
        EXPECT_EQ(windowSources.frames().next(), savedSources.frames().next());
    } else {
        EXPECT_EQ(window.seed, kFreshSeed);
        EXPECT_EQ(window.runMode, std::nullopt);
        EXPECT_EQ(window.record.segments.size(), 1u) << "the die's dice are taken in";
        windowSources.follow(window);
        SeededSources fresh;
        DiceState reference = StartUp(kFreshSeed);
        fresh.follow(reference);
        EXPECT_EQ(windowSources.throws().next(), fresh.throws().next());
    }
}

INSTANTIATE_TEST_SUITE_P(Opened, PutInForce,
                         ::testing::Values(OpenedCase{"run_carried_on", true},
                                           OpenedCase{"die", false}),
                         CaseName());

}  // namespace
}  // namespace rollwick
