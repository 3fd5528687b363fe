// SPDX-License-Identifier: MIT
// The experiments of the chart's menu in the window: Stop After, Run Again, New Run and Test
// Against, and the seed the chart's description shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "readouts/exact_readouts.h"
#include "sim/stop_after.h"
#include "stats/statistics.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"
#include "ui/chart_menu.h"
#include "ui/chart_view.h"

namespace rollwick {
namespace {

class Experiments : public testing::WindowTest {
  protected:
    QString Description() const {
        return QAccessible::queryAccessibleInterface(Find("chart"))->text(QAccessible::Description);
    }
    /// The seed the chart's description shows.
    std::uint64_t SeedShown() const {
        const auto match = QRegularExpression(QStringLiteral("Seed of this run: ([0-9]+)\\.$"))
                               .match(Description());
        EXPECT_TRUE(match.hasMatch()) << Description().toStdString();
        return match.captured(1).toULongLong();
    }
    /// Goes flat out with the mode button and ticks until the Stop After number stops it.
    void FlatOutToTheStop() const {
        Click("Command2");
        Click("Command2");
        for (int tick = 0; tick < 1'000 && !Stopped(window_->state()); ++tick) {
            window_->timer1Tick();
        }
        ASSERT_TRUE(Stopped(window_->state()));
    }
    /// Sets up a run as a user does before the first throw: Two Dice chosen from the dice
    /// box's list, the first weight pressed, Stop After 1,000 and a Reset.
    void SetUpTwoLoadedDice() const {
        QTest::keyClick(Find<QComboBox>("cmbDice"), Qt::Key_Down);
        ASSERT_EQ(window_->state().diceCount, 2);
        Press("btnProbs(0)", Qt::LeftButton);
        Action("stopAfter1000")->trigger();
        Click("Command3");
    }
    /// The CSV that Save Counts writes.
    QByteArray SavedCounts() const {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("counts.csv"));
        EXPECT_TRUE(window_->findChild<ChartMenu*>()->saveCounts(name));
        return testing::ReadBytes(name);
    }
};

TEST_F(Experiments, StopAfterStopsFlatOutAndDisablesTheThrowButtonsUntilUnlocked) {
    Open(std::vector<double>(100, 0.5));
    EXPECT_TRUE(Action("stopAfterNever")->isChecked()) << "Never at start-up";
    EXPECT_EQ(Find("Command1")->toolTip(), "");
    Action("stopAfter100")->trigger();
    EXPECT_TRUE(Action("stopAfter100")->isChecked());
    FlatOutToTheStop();
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 100);
    EXPECT_EQ(source_->left(), 0u);

    const QString why = QString::fromStdString(StoppedTip(window_->state()));
    ASSERT_TRUE(why.startsWith("Stopped at the 100 throws asked for.")) << why.toStdString();
    for (const char* button : {"Command1", "Command2"}) {
        EXPECT_FALSE(Find(button)->isEnabled()) << button;
        EXPECT_EQ(Find(button)->toolTip(), why) << button;
    }
    EXPECT_EQ(Caption("Command2"), "Keep Rolling");
    EXPECT_TRUE(Description().contains("Stopped at the 100 throws asked for."))
        << Description().toStdString();
    for (int tick = 0; tick < 20; ++tick) window_->timer1Tick();  // the source holds no more

    Action("stopAfter1000")->trigger();
    EXPECT_TRUE(Find("Command1")->isEnabled());
    EXPECT_TRUE(Find("Command2")->isEnabled());
    EXPECT_EQ(Find("Command1")->toolTip(), "");
    EXPECT_TRUE(Find("Command2")->toolTip().startsWith("Left click"));
    EXPECT_FALSE(Description().contains("Stopped"));

    Action("stopAfter100")->trigger();  // at the 100 counted already
    EXPECT_FALSE(Find("Command1")->isEnabled());
    Click("Command3");
    EXPECT_TRUE(Find("Command1")->isEnabled()) << "Reset unlocks";
    EXPECT_TRUE(Action("stopAfter100")->isChecked()) << "and keeps the number";
}

// Run Again repeats a run that went flat out to its number: the same counts, byte for byte in
// the CSV, and the same seed shown.
TEST_F(Experiments, RunAgainSavesTheSameCounts) {
    OpenSeeded(4'242);
    Find<QComboBox>("cmbDice")->setEditText(QStringLiteral("Ten Dice"));
    Action("stopAfter100000")->trigger();
    FlatOutToTheStop();
    const QByteArray first = SavedCounts();
    const std::uint64_t seed = SeedShown();
    EXPECT_EQ(seed, window_->state().seed);

    Action("runAgain")->trigger();
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);
    EXPECT_EQ(Caption("Command2"), "Stop Rolling") << "flat out again, as the run was";
    for (int tick = 0; tick < 1'000 && !Stopped(window_->state()); ++tick) window_->timer1Tick();
    EXPECT_EQ(SavedCounts(), first);
    EXPECT_EQ(SeedShown(), seed);
}

// The seed shown always repeats the run shown: after a Reset the next seed shows, and a window
// started with it throws that run again.
TEST_F(Experiments, TheSeedShownAfterAResetRepeatsTheRunShown) {
    OpenSeeded(7);
    Action("stopAfter1000")->trigger();
    FlatOutToTheStop();
    Click("Command3");
    const std::uint64_t next = SeedShown();
    EXPECT_NE(next, 7u);
    FlatOutToTheStop();
    const auto shown = window_->state().sumCounts;

    OpenSeeded(next);
    Action("stopAfter1000")->trigger();
    FlatOutToTheStop();
    EXPECT_EQ(window_->state().sumCounts, shown);
}

// The seed a window starts with stays the seed of its first run however the run is set up
// before the first throw, and a seed shown for a later run, typed back with the same setting-up,
// throws that run again. It guards against a change of the dice with nothing thrown moving on to
// the next seed, so that --seed 42 showed another number, which typed back threw another run.
TEST_F(Experiments, TheSeedGivenShowsAfterSettingUpAndALaterSeedShownRepeatsItsRun) {
    OpenSeeded(42);
    SetUpTwoLoadedDice();
    EXPECT_TRUE(Description().endsWith("Seed of this run: 42.")) << Description().toStdString();
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);

    FlatOutToTheStop();
    Click("Command3");
    const std::uint64_t later = SeedShown();
    EXPECT_NE(later, 42u) << "a Reset after throws moves to the next seed";
    FlatOutToTheStop();
    const auto shown = window_->state().sumCounts;
    const auto weights = window_->state().faceWeights;

    OpenSeeded(later);
    SetUpTwoLoadedDice();
    ASSERT_EQ(window_->state().faceWeights, weights) << "not the same setting-up";
    EXPECT_EQ(SeedShown(), later);
    FlatOutToTheStop();
    EXPECT_EQ(window_->state().sumCounts, shown) << "the seed shown threw another run";
}

TEST_F(Experiments, NewRunClearsTheChartAndShowsAFreshSeed) {
    OpenSeeded(7);
    Action("stopAfter100")->trigger();
    FlatOutToTheStop();
    Action("newRun")->trigger();
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 0);
    EXPECT_NE(SeedShown(), 7u);
    EXPECT_EQ(SeedShown(), window_->state().seed);
    EXPECT_TRUE(Find("Command1")->isEnabled());
}

/// The chart's part of the window, painted.
QImage ChartPicture(QWidget& window) {
    return window.grab(ChartArea(1.0)).toImage();
}

// The marks follow the dice tested against: a die loaded 2:1:1:1:1:1 tested against fair dice
// draws the chart of a fair die that threw the same, and the fit and tips say fair dice.
TEST_F(Experiments, TestAgainstFairDiceDrawsTheMarksOfFairDice) {
    // Numbers that throw a 1 and two 6s with the fair die and the loaded one alike.
    std::vector<double> numbers = testing::RollOnceNumbers({1});
    for (const double u : testing::RollOnceNumbers({6}, 2)) numbers.push_back(u);
    const auto throwAndShow = [](MainWindow& window) {
        for (int press = 0; press < 3; ++press) {
            QTest::mouseClick(testing::Find<QPushButton>(window, "Command1"), Qt::LeftButton);
            for (int tick = 0; tick < 9; ++tick) window.timer1Tick();
        }
        window.findChild<QAction*>(QStringLiteral("showExactDistribution"))->trigger();
        window.show();
    };
    const std::unique_ptr<MainWindow> fair = testing::OpenWindow(numbers).window;
    throwAndShow(*fair);

    Open(numbers);
    Press("btnProbs(0)", Qt::LeftButton);
    throwAndShow(*window_);
    ASSERT_EQ(window_->state().sumCounts, fair->state().sumCounts);
    EXPECT_TRUE(Action("testAgainstDiceInForce")->isChecked()) << "at start-up";
    EXPECT_NE(ChartPicture(*window_), ChartPicture(*fair));

    Action("testAgainstFairDice")->trigger();
    EXPECT_EQ(ChartPicture(*window_), ChartPicture(*fair));
    EXPECT_EQ(Find("lblMean")->toolTip(),
              "Mean of the throws: 4.3333\nExact mean of the sum of fair dice: 3.5");
    EXPECT_TRUE(Description().contains("the exact distribution of fair dice"));

    Action("testAgainstDiceInForce")->trigger();
    EXPECT_NE(ChartPicture(*window_), ChartPicture(*fair));
}

}  // namespace
}  // namespace rollwick
