// SPDX-License-Identifier: MIT
// Entered throws as a run of their own: counted as the engine counts the same faces, and ended
// by the rules that end a run.
#include "sim/entered_throws.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "sim/dice_count.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/scripted_source.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::ScriptedSource;

/// `throws` throws of `dice` dice, face after face, from a fixed walk through the faces that
/// favours none for long: a list no one would type, but one whose sums land everywhere.
std::vector<std::int16_t> FacesOf(std::int64_t throws, int dice) {
    std::vector<std::int16_t> faces;
    std::uint32_t x = 12'345;
    for (std::int64_t i = 0; i < throws * dice; ++i) {
        x = x * 1'103'515'245U + 12'345U;
        faces.push_back(static_cast<std::int16_t>(1 + (x >> 16) % kFaceCount));
    }
    return faces;
}

/// The engine throws `faces` flat out: with even chances, u = (face - 0.5) / 6 picks the face.
DiceState ThrownFlatOut(const std::vector<std::int16_t>& faces, int diceChoice) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, choiceNames[static_cast<std::size_t>(diceChoice - 1)]);
    std::vector<double> draws;
    for (const std::int16_t face : faces) draws.push_back((face - 0.5) / kFaceCount);
    ScriptedSource source(std::move(draws));
    ChooseStopAfter(state, static_cast<std::int64_t>(faces.size()) / state.diceCount);
    Command2Click(state);
    Command2Click(state);
    for (int tick = 0; tick < 100 && !Stopped(state); ++tick) Timer1Tick(state, source);
    EXPECT_EQ(source.left(), 0U);
    return state;
}

struct SameAsThrownCase {
    const char* name;
    int diceChoice;  ///< entry 1 to 8 of the dice choices
    std::int64_t throws;
};

class EnteredFaces : public ::testing::TestWithParam<SameAsThrownCase> {};

// Entered throws are the run the engine would have made of the same faces: the same counts,
// tallies, bars and scale, statistics, big dice, and record point for point, checkpoints and
// all. A record kept at other counts, or a bar that grew without rescaling, would differ.
TEST_P(EnteredFaces, CountAsTheEngineCountsTheSameFaces) {
    const SameAsThrownCase& row = GetParam();
    const int dice = kDiceOfChoice[static_cast<std::size_t>(row.diceChoice - 1)];
    const std::vector<std::int16_t> faces = FacesOf(row.throws, dice);
    const DiceState thrown = ThrownFlatOut(faces, row.diceChoice);

    DiceState entered = StartUp(0);
    CmbDiceChange(entered, choiceNames[static_cast<std::size_t>(row.diceChoice - 1)]);
    EnterThrows(entered, {.as = ThrowsFrom::EnteredFaces, .dice = dice, .values = faces});

    EXPECT_EQ(ThrowCount(entered.sumCounts), row.throws);
    EXPECT_EQ(entered.sumCounts, thrown.sumCounts);
    EXPECT_EQ(entered.faceTallies, thrown.faceTallies);
    EXPECT_EQ(entered.controls.shpBar, thrown.controls.shpBar);
    EXPECT_EQ(entered.barStep, thrown.barStep);
    EXPECT_EQ(entered.controls.lblStatistics, thrown.controls.lblStatistics);
    EXPECT_EQ(entered.controls.bigDieShown, thrown.controls.bigDieShown);
    EXPECT_EQ(RecordRowsOf(entered), RecordRowsOf(thrown));
    EXPECT_EQ(entered.record.nextCheckpoint, thrown.record.nextCheckpoint);
    EXPECT_EQ(entered.throwsFrom, ThrowsFrom::EnteredFaces);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EnteredFaces,
    ::testing::Values(SameAsThrownCase{"OneThrowOfOneDie", 1, 1},
                      SameAsThrownCase{"OneDiePastTheEveryCountCheckpoints", 1, 1'234},
                      SameAsThrownCase{"TwoDice", 2, 600},
                      SameAsThrownCase{"TenDiceWithDotsForTheDiceNotDrawn", 8, 321}),
    CaseName());

// A list of sums says nothing of the faces: the counts are those sums, no face is tallied, and
// the big dice keep what they showed.
TEST(EnteredSums, CountTheSumsAndTallyNoFace) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Two Dice");
    const auto shown = state.controls.bigDieShown;
    EnterThrows(state, {.as = ThrowsFrom::EnteredSums, .dice = 2, .values = {7, 2, 12, 7, 7}});
    SumTable<std::int64_t> expected{};
    expected[2] = 1;
    expected[7] = 3;
    expected[12] = 1;
    EXPECT_EQ(state.sumCounts, expected);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{}));
    EXPECT_EQ(state.controls.bigDieShown, shown);
    EXPECT_EQ(state.controls.lblStatistics[0], "Mean =  7");
    EXPECT_EQ(state.throwsFrom, ThrowsFrom::EnteredSums);
}

// The faces count as their labels, as a thrown face does.
TEST(EnteredFaces, CountAsTheirLabels) {
    DiceState state = StartUp(0);
    BtnEx1Click(state);
    BtnEx1Click(state);  // Example 1: 1, 1, 1, 4, 4, 5
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {6, 4, 2}});
    EXPECT_EQ(state.sumCounts[5], 1);
    EXPECT_EQ(state.sumCounts[4], 1);
    EXPECT_EQ(state.sumCounts[1], 1);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{0, 1, 0, 1, 0, 1}));
}

// Entering replaces the run in force, thrown or entered, and starts a run of its own.
TEST(EnteredThrows, ReplaceTheRunInForce) {
    DiceState state = StartUp(5);
    // Nine frames, each drawing for the one big die, the ninth with the throw.
    ScriptedSource source(std::vector<double>(kRollOnceFrames + 1, 0.1));
    Command1Click(state);
    for (int tick = 0; tick < kRollOnceFrames; ++tick) Timer1Tick(state, source);
    ASSERT_EQ(ThrowCount(state.sumCounts), 1);
    const std::uint64_t run = state.runNumber;
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {3, 3}});
    EXPECT_EQ(ThrowCount(state.sumCounts), 2);
    EXPECT_EQ(state.sumCounts[3], 2);
    EXPECT_GT(state.runNumber, run);
    EnterThrows(state, {.as = ThrowsFrom::EnteredSums, .dice = 1, .values = {6}});
    EXPECT_EQ(ThrowCount(state.sumCounts), 1);
    EXPECT_EQ(state.faceTallies, (std::array<std::int64_t, kFaceCount>{}));
}

// While entered throws are shown, neither Roll Once nor the mode button starts a throw, and no
// tick throws; the engine that was throwing flat out rests.
TEST(EnteredThrows, RestTheEngine) {
    DiceState state = StartUp(0);
    Command2Click(state);
    Command2Click(state);  // flat out
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {1, 2, 3}});
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.rollState, kAtRest);
    Command1Click(state);
    Command2Click(state);
    EXPECT_EQ(state.rollMode, RollMode::SingleThrows);
    EXPECT_EQ(state.rollState, kAtRest);
    ScriptedSource nothing{};
    for (int tick = 0; tick < 50; ++tick) Timer1Tick(state, nothing);
    EXPECT_EQ(ThrowCount(state.sumCounts), 3);
}

// A Roll Once whose frames were still showing throws nothing after the throws are entered.
TEST(EnteredThrows, EndARollOnceUnderWay) {
    DiceState state = StartUp(0);
    Command1Click(state);
    ScriptedSource frames{0.5, 0.5};
    Timer1Tick(state, frames);
    Timer1Tick(state, frames);
    ASSERT_TRUE(ShowsFrames(state.rollState));
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {4}});
    EXPECT_EQ(state.rollState, kAtRest);
    ScriptedSource nothing{};
    for (int tick = 0; tick < 20; ++tick) Timer1Tick(state, nothing);
    EXPECT_EQ(ThrowCount(state.sumCounts), 1);
    EXPECT_EQ(state.sumCounts[4], 1);
}

struct RuleCase {
    const char* name;
    std::function<void(DiceState&)> rule;
    bool ends;  ///< whether the rule ends the entered throws
};

class AfterEntering : public ::testing::TestWithParam<RuleCase> {};

// Reset, New Run, Run Again and a choice of the dice box (even of the same dice) clear the
// histogram, and so end the entered throws; the throwing controls then throw again. The rules
// that leave the counts alone leave the throws entered.
TEST_P(AfterEntering, TheRulesThatClearTheCountsEndTheEnteredThrows) {
    const RuleCase& row = GetParam();
    DiceState state = StartUp(0);
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {1, 6, 6}});
    row.rule(state);
    EXPECT_EQ(ThrowsEntered(state), !row.ends);
    EXPECT_EQ(ThrowCount(state.sumCounts), row.ends ? 0 : 3);
    Command1Click(state);
    EXPECT_EQ(state.rollState, row.ends ? FramesThenThrow(kRollOnceFrames) : kAtRest);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AfterEntering,
    ::testing::Values(
        RuleCase{"Reset", [](DiceState& s) { Command3Click(s); }, true},
        RuleCase{"NewRun", [](DiceState& s) { NewRun(s, 99); }, true},
        RuleCase{"RunAgain", [](DiceState& s) { RunAgain(s); }, true},
        RuleCase{"AnotherNumberOfDice", [](DiceState& s) { CmbDiceChange(s, "Two Dice"); }, true},
        RuleCase{"TheSameDiceChosenAgain", [](DiceState& s) { CmbDiceChange(s, "One Die"); }, true},
        RuleCase{"ALabelRaised", [](DiceState& s) { ImgSmallMouseDown(s, 0, MouseButton::Left); },
                 false},
        RuleCase{"AWeightAdded", [](DiceState& s) { BtnProbsMouseDown(s, 0, MouseButton::Left); },
                 false},
        RuleCase{"TestAgainstFairDice",
                 [](DiceState& s) { ChooseTestAgainst(s, TestAgainst::FairDice); }, false},
        RuleCase{"TheWeightsHidden", [](DiceState& s) { HideTheWeights(s, true); }, false},
        RuleCase{"StopAfterChosen", [](DiceState& s) { ChooseStopAfter(s, 100); }, false}),
    CaseName());

}  // namespace
}  // namespace rollwick
