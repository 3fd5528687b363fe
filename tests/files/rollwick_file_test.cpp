// SPDX-License-Identifier: MIT
// The Rollwick file: a die read back as it was set up, and every file a user can be handed that
// is not a good one refused in one sentence that names the file and what is wrong.
#include "files/rollwick_file.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <string>
#include <variant>

#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/runs.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

/// Three dice loaded 1:4:1:1:1:1 with the labels 1, 2, 3, 3, 5, 6, Stop After 1,000 and Test
/// Against on fair dice.
DiceState SetUpDie() {
    DiceState state = StartUp(5);
    CmbDiceChange(state, "Three Dice");
    for (int i = 0; i < 3; ++i) BtnProbsMouseDown(state, 1, MouseButton::Left);
    ImgSmallMouseDown(state, 3, MouseButton::Right);
    ChooseStopAfter(state, 1'000);
    ChooseTestAgainst(state, true);
    return state;
}

RollwickFile Read(const QByteArray& bytes) {
    auto read = RollwickFileFromBytes(bytes, QStringLiteral("die.rollwick"));
    if (const QString* error = std::get_if<QString>(&read)) {
        ADD_FAILURE() << error->toStdString();
        return {};
    }
    return std::get<RollwickFile>(read);
}

TEST(RollwickDie, IsReadBackAsItWasSetUpWithNoRun) {
    const DiceState die = SetUpDie();
    const RollwickFile file = Read(RollwickFileBytes(die, {}, RollwickFileKind::Die));
    EXPECT_EQ(file.kind, RollwickFileKind::Die);
    EXPECT_FALSE(file.sources.has_value());
    EXPECT_EQ(file.state.diceCount, 3);
    EXPECT_EQ(file.state.faceWeights, die.faceWeights);
    EXPECT_EQ(file.state.faceProbs, die.faceProbs);
    EXPECT_EQ(file.state.faceLabels, die.faceLabels);
    EXPECT_EQ(file.state.stopAfter, 1'000);
    EXPECT_TRUE(file.state.testAgainstFair);
    EXPECT_EQ(file.state.controls, die.controls);
    EXPECT_EQ(DiceTestedAgainstOf(file.state), DiceTestedAgainstOf(die));
}

TEST(RollwickDie, LeavesTheRunOutEvenWhenItHasThrown) {
    DiceState die = SetUpDie();
    SeededSources sources;
    Command1Click(die);
    for (int i = 0; i < 12; ++i) Timer1Tick(die, sources);
    ASSERT_EQ(die.sumCounts[die.lastFaces[0] + die.lastFaces[1] + die.lastFaces[2]], 1);

    const QByteArray bytes = RollwickFileBytes(die, sources.saved(), RollwickFileKind::Die);
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    EXPECT_FALSE(json.contains(QStringLiteral("run")));
    const RollwickFile file = Read(bytes);
    EXPECT_EQ(file.state.sumCounts, SumTable<std::int64_t>{});
    EXPECT_TRUE(file.state.record.points.empty());
}

// A die opened in a window that has thrown starts the run a Reset would, with the next seed,
// and its dice count as changed, so that all formed from the dice before is formed again.
TEST(RollwickDie, PutInForceStartsTheNextRunOfTheWindowsSeeds) {
    DiceState state = StartUp(41);
    SeededSources sources;
    Command1Click(state);
    for (int i = 0; i < 12; ++i) Timer1Tick(state, sources);
    const DiceState before = state;
    const SourcesState sourcesBefore = sources.saved();
    PutInForce(state, sources, Read(RollwickFileBytes(SetUpDie(), {}, RollwickFileKind::Die)));
    EXPECT_EQ(state.faceWeights, SetUpDie().faceWeights);
    EXPECT_EQ(state.seed, NextSeed(41));
    EXPECT_EQ(state.runNumber, before.runNumber + 1);
    EXPECT_FALSE(state.runMode.has_value());
    EXPECT_GT(state.diceChanges.inForce, before.diceChanges.inForce);
    EXPECT_GT(state.diceChanges.testedAgainst, before.diceChanges.testedAgainst);
    EXPECT_EQ(sources.saved(), sourcesBefore);

    // The sources start afresh with the new run's seed.
    Command1Click(state);
    for (int i = 0; i < 12; ++i) Timer1Tick(state, sources);
    Pcg64Source reference(NextSeed(41));
    reference.nextBits();
    EXPECT_EQ(sources.throws().text(), [&] {
        for (int die = 0; die < 3; ++die) reference.next();
        return reference.text();
    }());
}

TEST(RollwickFile, BeginsWithItsKindAndVersion) {
    const QByteArray bytes = RollwickFileBytes(SetUpDie(), {}, RollwickFileKind::Die);
    EXPECT_TRUE(bytes.startsWith("{\n    \"kind\": \"rollwick\",\n    \"version\": 1,\n"))
        << bytes.left(80).toStdString();
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(json.value(QStringLiteral("kind")).toString(), QStringLiteral("rollwick"));
    EXPECT_EQ(json.value(QStringLiteral("version")).toInt(), kRollwickFileVersion);
    EXPECT_EQ(json.value(QStringLiteral("holds")).toString(), QStringLiteral("die"));
}

}  // namespace
}  // namespace rollwick
