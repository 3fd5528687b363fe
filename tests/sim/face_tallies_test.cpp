// SPDX-License-Identifier: MIT
// The face tallies: which face each die showed, counted with the throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

#include "sim/dice_count.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/scripted_source.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::ScriptedSource;
using Tallies = std::array<std::int64_t, kFaceCount>;

/// Throws `throws` times flat out from the seed `seed`, one die or more as `state` holds them.
void ThrowFlatOut(DiceState& state, std::uint64_t seed, std::int64_t throws) {
    StartWithSeed(state, seed);
    ChooseStopAfter(state, throws);
    Command2Click(state);
    Command2Click(state);
    SeededSources sources;
    for (int tick = 0; tick < 1'000 && !Stopped(state); ++tick) Timer1Tick(state, sources);
    ASSERT_TRUE(Stopped(state));
}

std::int64_t TotalOf(const Tallies& tallies) {
    return std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0});
}

/// The Example 1 labels, as the button sets them from start-up: its first press shows the
/// standard labels, its second Example 1.
void SetExample1(DiceState& state) {
    BtnEx1Click(state);
    BtnEx1Click(state);
    ASSERT_EQ(state.faceLabels, (std::array<std::int16_t, kFaceCount>{1, 1, 1, 4, 4, 5}));
}

struct OneDieCase {
    const char* name;
    std::function<void(DiceState&)> die;
};

class OneDieTallies : public ::testing::TestWithParam<OneDieCase> {};

// One die shows one face a throw, and its sum is that face's label: the count of each sum is
// the tallies of the faces that carry its label, exactly.
TEST_P(OneDieTallies, AddUpToTheCountOfEachLabelsSum) {
    DiceState state = StartUp(0);
    GetParam().die(state);
    ThrowFlatOut(state, 4'242, 25'000);
    for (int s = kLowestLabel; s <= kHighestLabel; ++s) {
        std::int64_t tallied = 0;
        for (int k = 0; k < kFaceCount; ++k) {
            if (state.faceLabels[k] == s) tallied += state.faceTallies[k];
        }
        EXPECT_EQ(tallied, state.sumCounts[s]) << "the sum " << s;
    }
    EXPECT_EQ(TotalOf(state.faceTallies), 25'000);
}

void Load(DiceState& state, const std::array<std::int16_t, kFaceCount>& weights) {
    state.faceWeights = weights;
    UpdateProbabilities(state);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, OneDieTallies,
    ::testing::Values(OneDieCase{"StandardLabels", [](DiceState&) {}},
                      OneDieCase{"StandardLabelsLoaded",
                                 [](DiceState& s) {
                                     Load(s, {5, 1, 0, 2, 3, 9});
                                 }},
                      OneDieCase{"Example1Labels", [](DiceState& s) { SetExample1(s); }},
                      OneDieCase{"Example1LabelsLoaded",
                                 [](DiceState& s) {
                                     SetExample1(s);
                                     Load(s, {1, 4, 2, 1, 7, 3});
                                 }},
                      OneDieCase{"ALabelRepeatedApart",
                                 [](DiceState& s) { s.faceLabels = {1, 2, 1, 4, 5, 6}; }}),
    CaseName());

// With the standard labels each face's tally is its sum's count, face by face.
TEST(FaceTallies, OfOneStandardDieAreTheCountsOfTheSums) {
    DiceState state = StartUp(0);
    Load(state, {2, 1, 1, 1, 1, 1});
    ThrowFlatOut(state, 99, 12'345);
    for (int k = 0; k < kFaceCount; ++k) EXPECT_EQ(state.faceTallies[k], state.sumCounts[k + 1]);
}

class SeveralDiceTallies : public ::testing::TestWithParam<const char*> {};

TEST_P(SeveralDiceTallies, AddUpToTheDiceTimesTheThrows) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, GetParam());
    Load(state, {3, 1, 4, 1, 5, 9});
    ThrowFlatOut(state, 2'718, 23'456);
    EXPECT_EQ(TotalOf(state.faceTallies), state.diceCount * ThrowCount(state.sumCounts));
    EXPECT_EQ(ThrowCount(state.sumCounts), 23'456);
}

INSTANTIATE_TEST_SUITE_P(Dice, SeveralDiceTallies,
                         ::testing::Values("Two Dice", "Three Dice", "Six Dice", "Ten Dice"));

// Fair dice: u in [k/6, (k+1)/6) shows face k + 1. The scripted numbers pick the faces, so the
// tallies are known one by one, for a single throw and for a burst alike; the labels must not
// change which face is counted.
TEST(FaceTallies, CountTheFacesTheScriptedNumbersPick) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    SetExample1(state);
    ScriptedSource frames(std::vector<double>(100, 0.5));
    ScriptedSource oneThrow{0.05, 0.95};  // faces 1 and 6
    Command1Click(state);
    for (int tick = 0; tick < kRollOnceFrames; ++tick) Timer1Tick(state, oneThrow, frames);
    EXPECT_EQ(oneThrow.left(), 0u);
    EXPECT_EQ(state.faceTallies, (Tallies{1, 0, 0, 0, 0, 1}));

    ChooseStopAfter(state, 4);
    ScriptedSource burst{0.2, 0.4, 0.45, 0.7, 0.4, 0.99};  // faces 2, 3, 3, 5, 3, 6
    Command2Click(state);
    Command2Click(state);
    for (int tick = 0; tick < 10 && !Stopped(state); ++tick) Timer1Tick(state, burst, frames);
    EXPECT_EQ(burst.left(), 0u);
    EXPECT_EQ(state.faceTallies, (Tallies{1, 1, 3, 0, 1, 2}));
    // The sums went by the labels 1, 1, 1, 4, 4, 5 of Example 1: faces 2 and 3 make 2, faces 3
    // and 5 make 5, and faces 1 and 6 or 3 and 6 make 6.
    EXPECT_EQ(state.sumCounts[2], 1);
    EXPECT_EQ(state.sumCounts[5], 1);
    EXPECT_EQ(state.sumCounts[6], 2);

    Command3Click(state);
    EXPECT_EQ(state.faceTallies, Tallies{}) << "the reset left the tallies";
}

struct ScriptedOneDieCase {
    const char* name;
    std::array<std::int16_t, kFaceCount> labels;
};

class OneDieScriptedTallies : public ::testing::TestWithParam<ScriptedOneDieCase> {};

// One die whose labels differ tallies its faces from the counts of its sums, and one whose
// labels repeat counts them throw by throw. Either way each tally is the face the number
// picked (u in [k/6, (k+1)/6) shows face k + 1 of a fair die), never the face whose number is
// the label: a tally taken from the wrong sum fails the reversed labels, and tallies taken from
// the sums where two faces share a label fail the repeated ones.
TEST_P(OneDieScriptedTallies, AreTheFacesTheNumbersPicked) {
    DiceState state = StartUp(0);
    state.faceLabels = GetParam().labels;
    ScriptedSource frames(std::vector<double>(100, 0.5));
    ScriptedSource oneThrow{0.95};  // face 6
    Command1Click(state);
    for (int tick = 0; tick < kRollOnceFrames; ++tick) Timer1Tick(state, oneThrow, frames);
    EXPECT_EQ(oneThrow.left(), 0u);
    EXPECT_EQ(state.faceTallies, (Tallies{0, 0, 0, 0, 0, 1}));

    ChooseStopAfter(state, 6);
    ScriptedSource burst{0.05, 0.4, 0.45, 0.05, 0.7};  // faces 1, 3, 3, 1, 5
    Command2Click(state);
    Command2Click(state);
    for (int tick = 0; tick < 10 && !Stopped(state); ++tick) Timer1Tick(state, burst, frames);
    EXPECT_EQ(burst.left(), 0u);
    EXPECT_EQ(state.faceTallies, (Tallies{2, 0, 2, 0, 1, 1}));
    constexpr std::array<int, 6> kFacesPicked{6, 1, 3, 3, 1, 5};
    for (int s = kLowestLabel; s <= kHighestLabel; ++s) {
        const auto shown = std::count_if(kFacesPicked.begin(), kFacesPicked.end(),
                                         [&](int face) { return state.faceLabels[face - 1] == s; });
        EXPECT_EQ(state.sumCounts[s], shown) << "the sum " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, OneDieScriptedTallies,
                         ::testing::Values(ScriptedOneDieCase{"Standard", {1, 2, 3, 4, 5, 6}},
                                           ScriptedOneDieCase{"Reversed", {6, 5, 4, 3, 2, 1}},
                                           ScriptedOneDieCase{"Shuffled", {3, 6, 1, 5, 2, 4}},
                                           ScriptedOneDieCase{"FirstTwoShared", {2, 2, 3, 4, 5, 6}},
                                           ScriptedOneDieCase{"SharedApart", {1, 2, 1, 4, 5, 6}},
                                           ScriptedOneDieCase{"Example1", {1, 1, 1, 4, 4, 5}}),
                         CaseName());

}  // namespace
}  // namespace rollwick
