// SPDX-License-Identifier: MIT
// A run saved to a Rollwick file and opened again throws on exactly as the run left open: the
// same counts, tallies, record, chart and captions, whatever moment it was saved at.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "files/rollwick_file.h"
#include "sim/dice_count.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "stats/statistics.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// Ticks the window's timer `ticks` times.
void Tick(DiceState& state, RunSources& sources, int ticks) {
    for (int i = 0; i < ticks; ++i) Timer1Tick(state, sources);
}

void PressMode(DiceState& state, int presses) {
    for (int i = 0; i < presses; ++i) Command2Click(state);
}

/// Two dice loaded 3:1:1:1:1:2 with the labels 1, 1, 3, 4, 5, 6, thrown flat out with Stop
/// After 30,000 and tested against their own weights.
void LoadedTwoDice(DiceState& state) {
    CmbDiceChange(state, "Two Dice");
    for (int i = 0; i < 2; ++i) BtnProbsMouseDown(state, 0, MouseButton::Left);
    BtnProbsMouseDown(state, 5, MouseButton::Left);
    ImgSmallMouseDown(state, 1, MouseButton::Right);
    ChooseStopAfter(state, 30'000);
}

/// Throwing on after the save: `ticks` ticks, after a press of Roll Once where `press`.
struct ThrowOn {
    int ticks = 0;
    bool press = false;
};

/// A moment to save at: how the run is set up and thrown before the save, and how it is
/// thrown on afterwards.
struct MomentCase {
    const char* name;
    std::function<void(DiceState&, RunSources&)> before;
    ThrowOn after;
};

void ThrowOnAfter(DiceState& state, RunSources& sources, ThrowOn after) {
    if (after.press) Command1Click(state);
    Tick(state, sources, after.ticks);
}

class CarryingOn : public ::testing::TestWithParam<MomentCase> {};

/// The parts of two states that the window shows or the run goes on from, compared whole.
void ExpectSameRun(const DiceState& opened, const DiceState& left) {
    EXPECT_EQ(opened.sumCounts, left.sumCounts);
    EXPECT_EQ(opened.faceTallies, left.faceTallies);
    EXPECT_EQ(opened.lastFaces, left.lastFaces);
    EXPECT_EQ(opened.faceWeights, left.faceWeights);
    EXPECT_EQ(opened.faceProbs, left.faceProbs);
    EXPECT_EQ(opened.faceLabels, left.faceLabels);
    EXPECT_EQ(opened.rollState, left.rollState);
    EXPECT_EQ(opened.rollMode, left.rollMode);
    EXPECT_EQ(opened.runMode, left.runMode);
    EXPECT_EQ(opened.seed, left.seed);
    EXPECT_EQ(opened.stopAfter, left.stopAfter);
    EXPECT_EQ(opened.barStep, left.barStep);
    EXPECT_EQ(opened.weightsHidden, left.weightsHidden);
    EXPECT_EQ(opened.testAgainstFair, left.testAgainstFair);
    EXPECT_EQ(opened.controls.lblStatistics, left.controls.lblStatistics);
    EXPECT_EQ(opened.controls.btnProbs, left.controls.btnProbs);
    EXPECT_EQ(opened.controls.command2, left.controls.command2);
    EXPECT_EQ(opened.controls.bigDieShown, left.controls.bigDieShown);
    EXPECT_EQ(opened.controls.cmbDice, left.controls.cmbDice);
    EXPECT_EQ(opened.controls.lblGraph, left.controls.lblGraph);
    EXPECT_EQ(RecordRowsOf(opened), RecordRowsOf(left));
    EXPECT_EQ(DiceChangesOf(opened.record), DiceChangesOf(left.record));
    EXPECT_EQ(opened.record.nextCheckpoint, left.record.nextCheckpoint);
    for (int s = 1; s <= kMaxSum; ++s) {
        // A bar grown throw by throw may differ from one drawn from its count in the last bits.
        EXPECT_NEAR(opened.controls.shpBar[s].height, left.controls.shpBar[s].height, 1e-6) << s;
        EXPECT_EQ(opened.controls.shpBar[s].visible, left.controls.shpBar[s].visible) << s;
    }
}

TEST_P(CarryingOn, ThrowsOnAsTheRunLeftOpen) {
    const MomentCase& moment = GetParam();
    DiceState left = StartUp(20'270'102);
    SeededSources leftSources;
    moment.before(left, leftSources);

    const QByteArray bytes = RollwickFileBytes(left, leftSources.saved(), RollwickFileKind::Run);
    const auto read = RollwickFileFromBytes(bytes, QStringLiteral("run.rollwick"));
    ASSERT_TRUE(std::holds_alternative<RollwickFile>(read))
        << std::get<QString>(read).toStdString();
    const RollwickFile& file = std::get<RollwickFile>(read);
    ASSERT_EQ(file.kind, RollwickFileKind::Run);
    ASSERT_TRUE(file.sources.has_value());
    // Opened in a window that has thrown and changed its dice on a run of its own.
    DiceState opened = StartUp(5);
    SeededSources openedSources;
    LoadedTwoDice(opened);
    PressMode(opened, 2);
    Tick(opened, openedSources, 4);
    const DiceState before = opened;
    PutInForce(opened, openedSources, file);
    ExpectSameRun(opened, left);
    EXPECT_GT(opened.runNumber, before.runNumber);
    EXPECT_GT(opened.diceChanges.inForce, before.diceChanges.inForce);
    EXPECT_GT(opened.diceChanges.testedAgainst, before.diceChanges.testedAgainst);

    ThrowOnAfter(left, leftSources, moment.after);
    ThrowOnAfter(opened, openedSources, moment.after);
    ExpectSameRun(opened, left);
    EXPECT_GT(ThrowCount(opened.sumCounts), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SavedAt, CarryingOn,
    ::testing::Values(
        MomentCase{"AtRestBeforeAnyThrow", [](DiceState&, RunSources&) {}, {12, true}},
        MomentCase{"AtRestAfterSingleThrows",
                   [](DiceState& s, RunSources& r) {
                       for (int i = 0; i < 7; ++i) {
                           Command1Click(s);
                           Tick(s, r, 12);
                       }
                   },
                   {12, true}},
        MomentCase{"MidAnimationOfRollOnce",
                   [](DiceState& s, RunSources& r) {
                       Command1Click(s);
                       Tick(s, r, 4);
                   },
                   {20}},
        MomentCase{"KeepingRollingWithTheRecordThinningPast100",
                   [](DiceState& s, RunSources& r) {
                       PressMode(s, 1);
                       Tick(s, r, 14 * 130);
                       // Past 100 throws the record keeps a
                       // point only every 1% of the count.
                       ASSERT_GT(ThrowCount(s.sumCounts), kEveryCountUpTo + 10);
                       ASSERT_LT(s.record.points.size(), ThrowCount(s.sumCounts));
                   },
                   {14 * 60}},
        MomentCase{"FlatOutBetweenBursts",
                   [](DiceState& s, RunSources& r) {
                       PressMode(s, 2);
                       Tick(s, r, 17);
                   },
                   {40}},
        MomentCase{"MidStopAfterFlatOut",
                   [](DiceState& s, RunSources& r) {
                       LoadedTwoDice(s);
                       PressMode(s, 2);
                       Tick(s, r, 9);
                   },
                   {60}},
        MomentCase{"StoppedAtStopAfter",
                   [](DiceState& s, RunSources& r) {
                       LoadedTwoDice(s);
                       PressMode(s, 2);
                       Tick(s, r, 60);
                   },
                   {20}},
        MomentCase{"AfterTheDiceChangedMidRun",
                   [](DiceState& s, RunSources& r) {
                       LoadedTwoDice(s);
                       PressMode(s, 2);
                       Tick(s, r, 3);
                       BtnProbsMouseDown(s, 3, MouseButton::Left);
                       ChooseTestAgainst(s, true);
                       Tick(s, r, 5);
                   },
                   {30}},
        MomentCase{"WithTheWeightsHiddenAfterTheyShowed",
                   [](DiceState& s, RunSources& r) {
                       LoadedTwoDice(s);
                       PressMode(s, 2);
                       Tick(s, r, 3);
                       HideTheWeights(s, true);
                       Tick(s, r, 3);
                   },
                   {30}},
        MomentCase{"AfterAResetBeforeTheNextThrow",
                   [](DiceState& s, RunSources& r) {
                       PressMode(s, 2);
                       Tick(s, r, 9);
                       Command3Click(s);
                       Command2Click(s);
                       Command2Click(s);
                   },
                   {30}}),
    CaseName());

}  // namespace
}  // namespace rollwick
