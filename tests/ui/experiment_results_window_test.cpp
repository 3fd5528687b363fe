// SPDX-License-Identifier: MIT
// Repeat the Experiment: its entries in the chart's menu, and the results window it opens from
// the Qt Charts module, with its progress, Cancel, histogram, shares, copy and saves.
#include "ui/experiment_results_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "readouts/experiment_readouts.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/words.h"
#include "stats/exact_distribution.h"
#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/charts_module_file.h"
#include "support/dice_of.h"
#include "support/experiment_outcomes.h"
#include "support/failing_file_systems.h"
#include "support/failing_saves.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_experiment_results_window.h"

namespace rollwick {
namespace {

using testing::EverythingIn;
using testing::FailingSaveCase;
using testing::FileSizeLimit;
using testing::FullFileSystem;
using testing::ReadBytes;
using testing::WriteBytes;

// The plans and the main window share one fixed seed, so the same experiments can be run again on
// the test's own thread and compared exactly. ASmallRunShowsItsSharesAndHistogram spells the
// number out as 20250611 in the seed line it expects, so the two must change together.
constexpr std::uint64_t kSeed = 20'250'611;
/// Long enough for any small run here on a loaded machine; a run that takes longer has hung.
constexpr int kRunBoundMs = 60'000;

using testing::kModule;

/// Two fair dice, 100 experiments of 20 throws tested against fair dice.
ExperimentPlan SmallPlan() {
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 2);
    // Several expectations rest on the 100 experiments: the uniform line at 100 / 20 bins = 5, the
    // progress value of 100, and the 101 lines of the CSV.
    return {.thrown = fair, .tested = fair, .throws = 20, .experiments = 100, .seed = kSeed};
}

/// Ten dice, 10,000 experiments of a million throws: 10^11 dice, which no test sees finish.
ExperimentPlan EndlessPlan() {
    // A test that starts this plan must cancel the run or destroy the window. Waiting for it to
    // end by itself would only run into kRunBoundMs.
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 10);
    return {
        .thrown = fair, .tested = fair, .throws = 1'000'000, .experiments = 10'000, .seed = kSeed};
}

/// The outcomes of `plan`, run on one thread of their own.
std::vector<ExperimentOutcome> OutcomesOf(const ExperimentPlan& plan) {
    return testing::OutcomesOfRun(plan, 1);
}

/// `plan`, named as tested against fair dice.
ExperimentPlan AgainstFairDice(ExperimentPlan plan) {
    plan.testedAgainst = TestAgainst::FairDice;
    return plan;
}

/// The threads that the results windows made here share, as the main window's share theirs.
ExperimentPool& TwoThreads() {
    static ExperimentPool pool(2);
    return pool;
}

// A missing label fails the test here and yields an empty text instead of a crash. The check has
// to be an EXPECT, because gtest's ASSERT macros only work in functions that return void. A test
// that expects an empty text still fails when the label is gone.
QString Text(const QWidget& window, const char* label) {
    auto* found = window.findChild<QLabel*>(QLatin1String(label));
    EXPECT_NE(found, nullptr) << label;
    return found ? found->text() : QString();
}

class ExperimentResultsTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    /// The results window the menu opened last, made by the module; none before.
    QWidget* Results() const {
        const auto all = window_->findChildren<QWidget*>(QStringLiteral("experimentResultsWindow"),
                                                         Qt::FindDirectChildrenOnly);
        return all.isEmpty() ? nullptr : all.back();
    }
    /// A results window of the module's library for `plan`, owned by the main window.
    ChartedExperimentResultsWindow& Charted(const ExperimentPlan& plan) const {
        auto* charted = new ChartedExperimentResultsWindow(*window_, plan, TwoThreads());
        charted->show();
        return *charted;
    }
    /// Waits, with the event loop running, until `window` has finished.
    static void WaitUntilFinished(const ChartedExperimentResultsWindow& window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, kRunBoundMs))
            << "the experiments did not finish";
        QTest::qWait(2 * ChartedExperimentResultsWindow::kProgressIntervalMs);
    }
    /// Waits until the window the menu opened says that all its experiments are done.
    void WaitUntilDone() const {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Text(*Results(), "progressText").contains(QStringLiteral(" done in ")); },
            kRunBoundMs))
            << Text(*Results(), "progressText").toStdString();
    }
    /// The series of `window`'s chart, which the chart owns.
    static QList<QAbstractSeries*> Series(const QWidget& window) {
        auto* view = window.findChild<QChartView*>();
        EXPECT_NE(view, nullptr);
        return view ? view->chart()->series() : QList<QAbstractSeries*>{};
    }
    /// The counts of the histogram's bars.
    static std::vector<double> Bars(const QWidget& window) {
        std::vector<double> bars;
        for (QAbstractSeries* series : Series(window)) {
            if (auto* barSeries = qobject_cast<QBarSeries*>(series)) {
                for (QBarSet* set : barSeries->barSets()) {
                    if (set->objectName() != "pValueCounts") continue;
                    for (int i = 0; i < set->count(); ++i) bars.push_back(set->at(i));
                }
            }
        }
        EXPECT_EQ(bars.size(), std::size_t{kPValueBins}) << "one bar set of a bar per bin";
        return bars;
    }
};

/// The entries of Repeat the Experiment that throw the Stop After number, without Power Curve.
QList<QAction*> ExperimentEntries(const QMenu& submenu) {
    QList<QAction*> entries;
    for (QAction* entry : submenu.actions()) {
        if (entry->objectName().startsWith(QStringLiteral("repeatExperiment"))) entries << entry;
    }
    return entries;
}

// Each entry throws the Stop After number: while it is Never there is nothing to repeat, and
// only the tooltip says why the entries are grey.
TEST_F(ExperimentResultsTest, TheEntriesWaitForAStopAfterNumberAndSayWhy) {
    auto* submenu = window_->findChild<QMenu*>(QStringLiteral("repeatExperimentMenu"));
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->title(), "Repeat the Experiment");
    EXPECT_TRUE(window_->findChild<QMenu*>(QStringLiteral("chartContextMenu"))->toolTipsVisible());
    const QString why = QString::fromStdString(*RepeatUnavailableWhy(0));
    EXPECT_FALSE(submenu->menuAction()->isEnabled());
    EXPECT_EQ(submenu->menuAction()->toolTip(), why);
    QStringList texts;
    for (QAction* entry : ExperimentEntries(*submenu)) {
        texts << entry->text();
        EXPECT_FALSE(entry->isEnabled()) << entry->text().toStdString();
        EXPECT_EQ(entry->toolTip(), why);
    }
    EXPECT_EQ(texts, QStringList({"100 experiments", "1,000 experiments", "10,000 experiments"}));

    Action("stopAfter1000")->trigger();
    EXPECT_TRUE(submenu->menuAction()->isEnabled());
    EXPECT_NE(submenu->menuAction()->toolTip(), why);
    texts.clear();
    for (QAction* entry : ExperimentEntries(*submenu)) {
        texts << entry->text();
        EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
        EXPECT_NE(entry->toolTip(), why);
    }
    EXPECT_EQ(texts,
              QStringList({"100 experiments of 1,000 throws", "1,000 experiments of 1,000 throws",
                           "10,000 experiments of 1,000 throws"}));
    Action("stopAfterNever")->trigger();
    EXPECT_FALSE(Action("repeatExperiment1000")->isEnabled());
}

// From the menu, in the module's window: 100 experiments of 100 throws of the dice in force,
// with the power beside the share at the end, wholly on the screen.
TEST_F(ExperimentResultsTest, TheMenuOpensAWindowThatRunsTheDiceInForceWhollyOnTheScreen) {
    ShowAndActivate();
    // With a loaded die in force and Test Against left alone, the texts below speak of "these
    // dice"; a test against fair dice would say "fair dice".
    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:2
    Action("stopAfter100")->trigger();
    EXPECT_EQ(Results(), nullptr) << "nothing of the results at start-up";
    Action("repeatExperiment100")->trigger();
    QWidget* results = Results();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_TRUE(results->isWindow());
    EXPECT_FALSE(results->isModal());
    const QRect available = window_->screen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so a window whose frame hangs over the
    // edge fails too.
    EXPECT_TRUE(available.contains(results->frameGeometry()));
    WaitUntilDone();
    EXPECT_TRUE(Text(*results, "atEnd").startsWith("At the end: "))
        << Text(*results, "atEnd").toStdString();
    EXPECT_TRUE(Text(*results, "atEnd")
                    .contains(" of 100 experiments of 100 throws rejected these "
                              "dice ("));
    EXPECT_TRUE(Text(*results, "power").startsWith("The test's power at 100 throws is "));
    EXPECT_TRUE(results->findChild<QLabel*>(QStringLiteral("power"))->isVisible());
    EXPECT_TRUE(Text(*results, "seed").startsWith("Seed of these experiments: "));
    double total = 0;
    for (const double bar : Bars(*results)) total += bar;
    // The bars are whole numbers held as doubles, so their sum is exact and can be compared
    // without a tolerance.
    EXPECT_EQ(total, 100.0) << "every experiment in a bin";
    // The main window throws on while the window is open.
    RollOnce();
    // A count of 1 also shows that none of the 100 x 100 throws of the experiments reached the
    // main window's own counts.
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 1);
}

TEST_F(ExperimentResultsTest, ASmallRunShowsItsSharesAndHistogram) {
    const ExperimentPlan plan = SmallPlan();
    ChartedExperimentResultsWindow& results = Charted(AgainstFairDice(plan));
    WaitUntilFinished(results);
    const std::vector<ExperimentOutcome> outcomes = OutcomesOf(plan);
    const ExperimentTexts texts =
        ExperimentTextsOf(plan, SharesOf(outcomes), false, TestedDiceName(TestAgainst::FairDice));
    EXPECT_EQ(Text(results, "atEnd").toStdString(), texts.atEnd);
    EXPECT_EQ(Text(results, "power").toStdString(), *texts.power);
    EXPECT_EQ(Text(results, "whenPeeking").toStdString(), texts.whenPeeking);
    EXPECT_EQ(Text(results, "byEvidence").toStdString(), texts.byEvidence);
    EXPECT_TRUE(Text(results, "atEnd")
                    .contains(" of 100 experiments of 20 throws rejected fair "
                              "dice ("));
    EXPECT_EQ(Text(results, "seed"), "Seed of these experiments: 20250611.");
    EXPECT_EQ(results.accessibleDescription().toStdString(),
              ExperimentsDescription(texts, plan.seed));

    const auto bins = PValueBinsOf(outcomes);
    EXPECT_EQ(Bars(results), std::vector<double>(bins.begin(), bins.end()));
    QLineSeries* uniform = nullptr;
    for (QAbstractSeries* series : Series(results)) {
        if (series->objectName() == "uniformLine") uniform = qobject_cast<QLineSeries*>(series);
    }
    ASSERT_NE(uniform, nullptr);
    EXPECT_EQ(uniform->points(), QList<QPointF>({{0.0, 5.0}, {1.0, 5.0}}))
        << "100 experiments spread evenly over 20 bins";
    auto* progress = results.findChild<QProgressBar*>(QStringLiteral("progress"));
    EXPECT_EQ(progress->value(), 100);
    EXPECT_TRUE(Text(results, "progressText").startsWith("100 experiments done in "));
    EXPECT_FALSE(results.findChild<QPushButton*>(QStringLiteral("cancel"))->isEnabled());
}

TEST_F(ExperimentResultsTest, EveryTextOfItsChartReadsWholeAsItOpens) {
    ChartedExperimentResultsWindow& results = Charted(AgainstFairDice(SmallPlan()));
    WaitUntilFinished(results);
    QApplication::processEvents();
    EXPECT_FALSE(testing::ChartTexts(results).isEmpty());
    EXPECT_EQ(testing::CutShort(results), "");
}

// With the C locale's point, the copy is the file's CSV with tabs for commas and LF for CR LF.
TEST_F(ExperimentResultsTest, CopyResultsGivesTheRowsOfTheCsvFile) {
    ChartedExperimentResultsWindow& results = Charted(SmallPlan());
    WaitUntilFinished(results);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("experiments.csv"));
    ASSERT_TRUE(results.saveTable(name));
    const QByteArray csv = ReadBytes(name);
    EXPECT_EQ(csv.toStdString(), CsvText(ExperimentTableOf(OutcomesOf(SmallPlan()))));
    EXPECT_TRUE(
        csv.startsWith("experiment,seed,chi_square,degrees_of_freedom,p_value,"
                       "rejected_at_end,rejected_when_peeking,log10_evidence_max,"
                       "rejected_by_evidence\r\n"));
    EXPECT_EQ(csv.count("\r\n"), 101) << "the header and a row per experiment";

    results.findChild<QAction*>(QStringLiteral("copyResults"))->trigger();
    QString copied = QGuiApplication::clipboard()->text();
    copied.replace(QLatin1Char('\t'), QLatin1Char(',')).replace(QStringLiteral("\n"), "\r\n");
    EXPECT_EQ(copied.toStdString(), csv.toStdString());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    results.copyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              TabSeparatedText(ExperimentTableOf(OutcomesOf(SmallPlan())), ","));
}

class FailingResultsSave : public ExperimentResultsTest,
                           public ::testing::WithParamInterface<FailingSaveCase> {};

TEST_P(FailingResultsSave, LeavesTheOldFileAsItWasAndSaysWhy) {
    const FailingSaveCase& c = GetParam();
    ChartedExperimentResultsWindow& results = Charted(SmallPlan());
    WaitUntilFinished(results);
    QTemporaryDir scratch;
    FullFileSystem disk;
    if (c.fullDisk && !disk.mounted()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString folder = c.fullDisk ? disk.path() : scratch.path();
    const QString name = folder + (c.picture ? "/keep.png" : "/keep.csv");
    const QByteArray old = "the old file, which the save must leave as it was";
    WriteBytes(name, old);
    if (c.fullDisk) {
        ASSERT_TRUE(disk.fill(QStringLiteral("filler")));
    }
    const QStringList before = EverythingIn(folder);
    bool saved = true;
    {
        std::optional<FileSizeLimit> limit;
        if (!c.fullDisk) limit.emplace(100);
        saved = c.picture ? results.savePicture(name) : results.saveTable(name);
    }
    EXPECT_FALSE(saved);
    auto* box = results.findChild<QMessageBox*>(QStringLiteral("saveFailure"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("Could not save \u201c%1\u201d: %2.").arg(name, c.reason));
    box->close();
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EverythingIn(folder), before) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, FailingResultsSave,
                         ::testing::ValuesIn(testing::kFailingSaves), testing::CaseName{});

TEST_F(ExperimentResultsTest, CancelStopsTheRunAndShowsNoResults) {
    ChartedExperimentResultsWindow& results = Charted(EndlessPlan());
    QTest::qWait(ChartedExperimentResultsWindow::kProgressIntervalMs);
    EXPECT_FALSE(results.finished());
    auto* cancel = results.findChild<QPushButton*>(QStringLiteral("cancel"));
    ASSERT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(cancel->isEnabled());
    WaitUntilFinished(results);
    EXPECT_TRUE(Text(results, "progressText").startsWith("Cancelled after "))
        << Text(results, "progressText").toStdString();
    EXPECT_EQ(results.accessibleDescription(), Text(results, "progressText"));
    EXPECT_TRUE(Text(results, "atEnd").isEmpty());
    EXPECT_EQ(Bars(results), std::vector<double>(kPValueBins, 0.0));
    EXPECT_FALSE(results.findChild<QAction*>(QStringLiteral("copyResults"))->isEnabled());
    EXPECT_FALSE(results.findChild<QAction*>(QStringLiteral("saveResultsAs"))->isEnabled());
    QTemporaryDir folder;
    EXPECT_FALSE(results.saveTable(folder.filePath(QStringLiteral("none.csv"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.csv"))));
}

// The window runs 10^11 dice when it is closed: it stops them, waits for them and goes, and the
// main window goes on throwing.
TEST_F(ExperimentResultsTest, ClosingItWhileItRunsStopsTheRunAndDeletesTheWindow) {
    Find<QComboBox>("cmbDice")->setEditText(QStringLiteral("Ten Dice"));
    Action("stopAfter1000000")->trigger();
    Action("repeatExperiment10000")->trigger();
    QPointer<QWidget> results = Results();
    ASSERT_NE(results, nullptr);
    QTest::qWait(ChartedExperimentResultsWindow::kProgressIntervalMs);
    // If the run had already ended, closing the window would prove nothing about stopping it.
    ASSERT_FALSE(Text(*results, "progressText").contains(QStringLiteral(" done in ")));
    EXPECT_TRUE(results->close());
    // Closing only schedules the deletion, and processEvents() does not carry out deferred
    // deletes. Sending them explicitly makes the window go now, so that the QPointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(results.isNull());
    RollOnce();
    EXPECT_EQ(ThrowCount(window_->state().sumCounts), 1);
}

// A program that quits with a run going deletes its windows, the results window among them.
TEST_F(ExperimentResultsTest, TheMainWindowGoingWhileItRunsStopsTheRun) {
    ChartedExperimentResultsWindow& results = Charted(EndlessPlan());
    QPointer<QWidget> watched = &results;
    QTest::qWait(ChartedExperimentResultsWindow::kProgressIntervalMs);
    ASSERT_FALSE(results.finished());
    window_.reset();
    EXPECT_TRUE(watched.isNull());
}

// While the weights are hidden the power would tell the dice thrown: it is withheld from the
// window and its description, from the start or from the moment they are hidden, and comes
// back when they show.
TEST_F(ExperimentResultsTest, HiddenWeightsWithholdThePowerAndLeaveTheShares) {
    Press("btnProbs(5)", Qt::LeftButton);
    Action("hideTheWeights")->trigger();
    Action("stopAfter100")->trigger();
    Action("repeatExperiment100")->trigger();
    QWidget* results = Results();
    ASSERT_NE(results, nullptr);
    WaitUntilDone();
    // Run twice: once for a window opened while the weights were hidden, and once after they were
    // shown and hidden again.
    const auto withheld = [&] {
        EXPECT_TRUE(Text(*results, "power").isEmpty());
        EXPECT_FALSE(results->findChild<QLabel*>(QStringLiteral("power"))->isVisible());
        EXPECT_FALSE(results->accessibleDescription().contains(QStringLiteral("power")))
            << results->accessibleDescription().toStdString();
        // Every label is searched, not just the one named power, so the withheld figure cannot
        // slip out through another text.
        for (const QLabel* label : results->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().contains(QStringLiteral("power")))
                << label->objectName().toStdString();
        }
        // Test Against was not touched, yet the text names fair dice, where the same steps with
        // the weights shown give "these dice".
        EXPECT_TRUE(Text(*results, "atEnd").contains(" rejected fair dice ("))
            << Text(*results, "atEnd").toStdString();
        EXPECT_TRUE(Text(*results, "byEvidence").startsWith("By the evidence: "));
    };
    withheld();
    // The action is a toggle, so this second trigger shows the weights. The finished window must
    // bring the power back at once, without a new run.
    Action("hideTheWeights")->trigger();
    EXPECT_TRUE(Text(*results, "power").startsWith("The test's power at 100 throws is "));
    EXPECT_TRUE(results->accessibleDescription().contains(Text(*results, "power")));
    Action("hideTheWeights")->trigger();
    withheld();
}

TEST_F(ExperimentResultsTest, ShiftF10OpensItsMenuOfItsEntries) {
    ChartedExperimentResultsWindow& results = Charted(SmallPlan());
    WaitUntilFinished(results);
    results.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    auto* menu = results.findChild<QMenu*>(QStringLiteral("experimentResultsContextMenu"));
    ASSERT_NE(menu, nullptr);
    QChartView* chart = results.findChild<QChartView*>();
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Copy Results", "Save Results As\u2026", "Save Picture As\u2026",
                                  "", "View"}));
    menu->close();
}

}  // namespace
}  // namespace rollwick
