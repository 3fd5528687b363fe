// SPDX-License-Identifier: MIT
// Repeat the Experiment's Power Curve: its entry in the chart's menu, disabled with the reason
// while there is no curve to draw, and the window it opens from the Qt Charts module, with its
// progress, Cancel, points, intervals, line and mark, description, copy and saves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScatterSeries>
#include <QTemporaryDir>

#include "readouts/experiment_window_texts.h"
#include "readouts/power_curve_readouts.h"
#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/throws_needed.h"
#include "support/charts_module_file.h"
#include "support/file_bytes.h"
#include "support/loaded_dice_state.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_power_curve_window.h"

namespace rollwick {
namespace {

using testing::kModule;
using testing::ReadBytes;

constexpr std::uint64_t kSeed = 20'270'102;
/// Long enough for any small curve here on a loaded machine; a curve that takes longer has hung.
constexpr int kRunBoundMs = 60'000;

/// The threads that the power curve windows made here share.
ExperimentPool& TwoThreads() {
    static ExperimentPool pool(2);
    return pool;
}

/// Two dice 2:1:1:1:1:1 against fair dice: 100 experiments at each of 19 to 604 throws.
PowerCurvePlan SmallCurve() {
    return *PlanPowerCurve(testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1}), 100, kSeed);
}

/// Ten dice 11:10:10:10:10:10 against fair dice, a million experiments at each point: more than
/// any test sees finish.
PowerCurvePlan EndlessCurve() {
    return *PlanPowerCurve(testing::LoadedDiceState("Ten Dice", {11, 10, 10, 10, 10, 10}),
                           1'000'000, kSeed);
}

/// The points of `plan` run on threads of their own.
std::vector<PowerCurvePoint> PointsOf(const PowerCurvePlan& plan) {
    ExperimentPool pool(1);
    const PowerCurveRunner runner(plan, pool);
    runner.wait();
    return PowerCurvePointsOf(plan, runner.shares());
}

template <typename Series>
Series* SeriesNamed(const QWidget& window, const char* name) {
    auto* view = window.findChild<QChartView*>();
    EXPECT_NE(view, nullptr);
    if (!view) return nullptr;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == QLatin1String(name)) return qobject_cast<Series*>(series);
    }
    ADD_FAILURE() << "no series " << name;
    return nullptr;
}

int SeriesCount(const QWidget& window, const char* name) {
    int count = 0;
    for (QAbstractSeries* series : window.findChild<QChartView*>()->chart()->series()) {
        count += series->objectName() == QLatin1String(name) ? 1 : 0;
    }
    return count;
}

QString Text(const QWidget& window, const char* label) {
    auto* found = window.findChild<QLabel*>(QLatin1String(label));
    EXPECT_NE(found, nullptr) << label;
    return found ? found->text() : QString();
}

class PowerCurveTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    ChartedPowerCurveWindow& Charted(const PowerCurvePlan& plan) const {
        auto* charted = new ChartedPowerCurveWindow(*window_, plan, TwoThreads());
        charted->show();
        return *charted;
    }
    static void WaitUntilFinished(ChartedPowerCurveWindow& window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, kRunBoundMs))
            << "the curve did not finish";
        window.showProgress();
    }
    /// The power curve window the menu opened last; none before.
    QWidget* Curve() const {
        const auto all = window_->findChildren<QWidget*>(QStringLiteral("powerCurveWindow"),
                                                         Qt::FindDirectChildrenOnly);
        return all.isEmpty() ? nullptr : all.back();
    }
};

// At start-up the throws are tested against the dice in force; fair dice against fair dice have
// no curve either; the weights hidden would be told by it. Only loaded dice against fair dice
// with their weights showing have one, whatever Stop After says.
TEST_F(PowerCurveTest, TheEntryWaitsForDiceItCanTellApartAndSaysWhy) {
    QAction* entry = Action("powerCurve");
    auto* submenu = window_->findChild<QMenu*>(QStringLiteral("repeatExperimentMenu"));
    ASSERT_NE(submenu, nullptr);
    const auto whyNow = [&] {
        const DiceInForce inForce = DiceInForceOf(window_->state());
        return PowerCurveUnavailableWhy(
            window_->state(),
            FallAlike(inForce, FairDiceOf(inForce))
                ? std::nullopt
                : ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                                 ExactDistributionOf(FairDiceOf(inForce)).probability));
    };
    EXPECT_EQ(entry->text(), "Power Curve");
    ASSERT_TRUE(whyNow().has_value());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->toolTip().toStdString(), *whyNow());
    EXPECT_FALSE(submenu->menuAction()->isEnabled()) << "nothing in it can be chosen";

    Action("testAgainstFairDice")->trigger();
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->toolTip().toStdString(), whyNow().value_or(""));
    EXPECT_EQ(entry->toolTip().left(19), "No number of throws");

    Press("btnProbs(5)", Qt::LeftButton);
    EXPECT_EQ(whyNow(), std::nullopt);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->toolTip(), entry->text()) << "an entry without a tooltip shows its text";
    EXPECT_TRUE(submenu->menuAction()->isEnabled()) << "Stop After is Never, but the curve waits";
    EXPECT_FALSE(Action("repeatExperiment100")->isEnabled());

    Action("hideTheWeights")->trigger();
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->toolTip().toStdString(), whyNow().value_or(""));
    EXPECT_EQ(entry->toolTip().left(26), "The power curve would tell");
}

// From the menu, in the module's window: the curve of the dice in force against fair dice, at
// twelve numbers of throws, each with its two shares and their intervals.
TEST_F(PowerCurveTest, TheMenuOpensAWindowThatDrawsTheCurve) {
    ShowAndActivate();
    Action("testAgainstFairDice")->trigger();
    Press("btnProbs(5)", Qt::LeftButton);
    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:3, some 80 throws needed
    EXPECT_EQ(Curve(), nullptr);
    Action("powerCurve")->trigger();
    QWidget* curve = Curve();
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->isVisible());
    EXPECT_TRUE(curve->isWindow());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Text(*curve, "progressText").contains(QStringLiteral(" done in ")); },
        kRunBoundMs))
        << Text(*curve, "progressText").toStdString();
    EXPECT_EQ(SeriesNamed<QScatterSeries>(*curve, "atEndPoints")->count(), kPowerCurvePoints);
    EXPECT_EQ(SeriesNamed<QScatterSeries>(*curve, "evidencePoints")->count(), kPowerCurvePoints);
    EXPECT_EQ(SeriesCount(*curve, "atEndInterval"), kPowerCurvePoints);
    EXPECT_EQ(SeriesCount(*curve, "evidenceInterval"), kPowerCurvePoints);
    EXPECT_GE(SeriesNamed<QLineSeries>(*curve, "powerLine")->count(), 50);
    EXPECT_TRUE(curve->accessibleDescription().startsWith(
        QStringLiteral("1,000 experiments at each of 12")))
        << curve->accessibleDescription().toStdString();
    curve->close();
}

// The points drawn are the plan's: each share in percent at its throws on the log scale, its
// interval a vertical line around it, the law's line through the power, and the mark at the
// throws needed.
// The description reads every point.
TEST_F(PowerCurveTest, DrawsAndDescribesThePointsOfThePlan) {
    const PowerCurvePlan plan = SmallCurve();
    ChartedPowerCurveWindow& window = Charted(plan);
    WaitUntilFinished(window);
    const std::vector<PowerCurvePoint> points = PointsOf(plan);
    auto* atEnd = SeriesNamed<QScatterSeries>(window, "atEndPoints");
    ASSERT_EQ(atEnd->count(), kPowerCurvePoints);
    for (int i = 0; i < kPowerCurvePoints; ++i) {
        const PowerCurvePoint& p = points[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(atEnd->at(i).x(), static_cast<double>(p.throws));
        EXPECT_DOUBLE_EQ(atEnd->at(i).y(), 100.0 * ShareOf(p.atEnd, p.experiments));
    }
    auto* needed = SeriesNamed<QLineSeries>(window, "neededMark");
    ASSERT_EQ(needed->count(), 2);
    EXPECT_DOUBLE_EQ(needed->at(0).x(), static_cast<double>(plan.throwsNeeded));
    const auto line = PowerLineOf(plan);
    auto* power = SeriesNamed<QLineSeries>(window, "powerLine");
    ASSERT_EQ(power->count(), static_cast<int>(line.size()));
    EXPECT_DOUBLE_EQ(power->at(0).y(), 100.0 * line.front().second);
    EXPECT_EQ(window.accessibleDescription().toStdString(),
              PowerCurveDescription(plan, points, false));
    EXPECT_EQ(Text(window, "seed").toStdString(), ExperimentsSeedText(kSeed));
}

// Save As writes the points' CSV; Copy gives the same rows with tabs, in the user's decimal
// point; Save Picture As writes a PNG.
TEST_F(PowerCurveTest, CopyAndSaveGiveTheTableOfThePoints) {
    const PowerCurvePlan plan = SmallCurve();
    ChartedPowerCurveWindow& window = Charted(plan);
    WaitUntilFinished(window);
    const Table table = PowerCurveTableOf(PointsOf(plan), false);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curve.csv"));
    ASSERT_TRUE(window.saveTable(name));
    EXPECT_EQ(ReadBytes(name).toStdString(), CsvText(table));
    window.findChild<QAction*>(QStringLiteral("copyPowerCurve"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), TabSeparatedText(table, "."));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.copyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), TabSeparatedText(table, ","));
    const QString picture = folder.filePath(QStringLiteral("curve.png"));
    ASSERT_TRUE(window.savePicture(picture));
    EXPECT_TRUE(ReadBytes(picture).startsWith("\x89PNG"));
}

// Hiding the weights withholds what would tell them: the law's line, the mark, and the power in
// the description and the table; showing them again gives them back.
TEST_F(PowerCurveTest, HiddenWeightsWithholdThePower) {
    const PowerCurvePlan plan = SmallCurve();
    ChartedPowerCurveWindow& window = Charted(plan);
    WaitUntilFinished(window);
    const std::vector<PowerCurvePoint> points = PointsOf(plan);
    window.showWeightsHidden(true);
    EXPECT_FALSE(SeriesNamed<QLineSeries>(window, "powerLine")->isVisible());
    EXPECT_FALSE(SeriesNamed<QLineSeries>(window, "neededMark")->isVisible());
    EXPECT_EQ(window.accessibleDescription().toStdString(),
              PowerCurveDescription(plan, points, true));
    EXPECT_EQ(window.accessibleDescription().indexOf(QStringLiteral("power")), -1);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("hidden.csv"));
    ASSERT_TRUE(window.saveTable(name));
    EXPECT_EQ(ReadBytes(name).toStdString(), CsvText(PowerCurveTableOf(points, true)));
    window.showWeightsHidden(false);
    EXPECT_TRUE(SeriesNamed<QLineSeries>(window, "powerLine")->isVisible());
    EXPECT_EQ(window.accessibleDescription().toStdString(),
              PowerCurveDescription(plan, points, false));
}

// Cancel stops every point: the window says how many experiments were done, draws no points and
// has no table to copy.
TEST_F(PowerCurveTest, CancelStopsTheCurveAndDrawsNothing) {
    const PowerCurvePlan plan = EndlessCurve();
    ChartedPowerCurveWindow& window = Charted(plan);
    window.cancel();
    WaitUntilFinished(window);
    EXPECT_TRUE(Text(window, "progressText").startsWith(QStringLiteral("Cancelled after ")))
        << Text(window, "progressText").toStdString();
    EXPECT_EQ(SeriesNamed<QScatterSeries>(window, "atEndPoints")->count(), 0);
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("copyPowerCurve"))->isEnabled());
    QTemporaryDir folder;
    EXPECT_FALSE(window.saveTable(folder.filePath(QStringLiteral("none.csv"))));
}

}  // namespace
}  // namespace rollwick
