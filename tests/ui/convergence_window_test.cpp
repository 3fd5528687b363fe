// SPDX-License-Identifier: MIT
// The convergence window: loaded and built only when first asked for, drawing the running
// record, and taking its points out as text and files.
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <vector>

#include "readouts/convergence_lines.h"
#include "readouts/record_table.h"
#include "readouts/redraw_pace.h"
#include "sim/face_weights.h"
#include "sim/run_sources.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/tested_dice.h"
#include "support/chart_texts.h"
#include "support/charts_module_file.h"
#include "support/file_bytes.h"
#include "support/file_dialogs.h"
#include "support/menu_key.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_convergence_window.h"
#include "ui/following_window.h"
#include "ui/viewing.h"

namespace rollwick {
namespace {

constexpr std::uint64_t kSeed = 20'250'301;

/// The module as the build makes it, beside the program.
using testing::kModule;

class ConvergenceWindowTest : public testing::WindowTest {
  protected:
    void SetUp() override { OpenWithTheModule(); }
    /// Opens the window with the build's module, where the program would look beside itself.
    void OpenWithTheModule(std::vector<double> numbers = {}) {
        Open(std::move(numbers));
        window_->setChartsModule(kModule);
    }
    /// Throws one flat-out burst of the start-up die from numbers of a seeded generator, then
    /// goes back to single throws, so that the record is drawn at rest, through every point.
    void ThrowASeededBurst() {
        Pcg64Source generator(kSeed);
        std::vector<double> numbers(kBurstThrows);
        for (double& u : numbers) u = generator.next();
        OpenWithTheModule(numbers);
        Click("Command2");
        Click("Command2");  // flat out
        window_->timer1Tick();
        ASSERT_EQ(ThrowCount(window_->state().sumCounts), kBurstThrows);
        Click("Command2");  // single throws
        ASSERT_FALSE(ThrowsOnAndOn(window_->state()));
    }
    FollowingWindow* Convergence() const {
        return window_->findChild<FollowingWindow*>(QStringLiteral("convergenceWindow"));
    }
    /// Every line or set of points of the window's charts named `name`, the edges of its areas
    /// among them.
    QList<QXYSeries*> Lines(const QString& name) const {
        QList<QXYSeries*> lines;
        for (auto* view : Convergence()->findChildren<QChartView*>()) {
            for (QAbstractSeries* series : view->chart()->series()) {
                QList<QXYSeries*> parts{qobject_cast<QXYSeries*>(series)};
                if (auto* area = qobject_cast<QAreaSeries*>(series)) {
                    parts = {area->upperSeries(), area->lowerSeries()};
                }
                for (QXYSeries* line : parts) {
                    if (line && line->objectName() == name) lines << line;
                }
            }
        }
        return lines;
    }
    QXYSeries* Series(const char* name) const {
        const QList<QXYSeries*> lines = Lines(QLatin1String(name));
        EXPECT_EQ(lines.size(), 1) << "series " << name;
        return lines.value(0);
    }
    /// The points of the series `name` as (throws, value) pairs.
    std::vector<std::pair<double, double>> Points(const char* name) const {
        std::vector<std::pair<double, double>> points;
        for (const QPointF& p : Series(name)->points()) points.emplace_back(p.x(), p.y());
        return points;
    }
    std::vector<RecordRow> Rows() const { return RecordRowsOf(window_->state()); }
    /// A convergence window of the module's library, which the main window owns, following the
    /// main window's state and shown, as the main window opens it, for what the program
    /// reaches only through its menu.
    ChartedConvergenceWindow& Charted() const { return Charted(window_->state()); }
    /// A convergence window of the module's library, as Charted() makes it, following `state`.
    ChartedConvergenceWindow& Charted(const DiceState& state) const {
        auto* charted = new ChartedConvergenceWindow(*window_);
        charted->follow(state);
        charted->show();
        return *charted;
    }
    /// The start-up die thrown flat out from `sources` until it has at least `throws` throws.
    static DiceState FlatOutTo(std::int64_t throws, SeededSources& sources) {
        DiceState state = StartUp(kSeed);
        Command2Click(state);
        Command2Click(state);  // flat out
        while (ThrowCount(state.sumCounts) < throws) Timer1Tick(state, sources);
        return state;
    }
};

TEST_F(ConvergenceWindowTest, IsBuiltOnlyWhenFirstAskedFor) {
    EXPECT_EQ(Convergence(), nullptr) << "nothing of the charts at start-up";
    QAction* show = Action("showConvergence");
    EXPECT_FALSE(show->shortcut().isEmpty());
    show->trigger();
    ASSERT_NE(Convergence(), nullptr);
    EXPECT_TRUE(Convergence()->isVisible());
    EXPECT_TRUE(Convergence()->isWindow());
    EXPECT_FALSE(Convergence()->isModal());
    EXPECT_EQ(Convergence()->accessibleDescription(), "No throws yet.");
}

// The main window, 835 pixels wide, leaves no room beside it on the 800-pixel offscreen screen:
// the convergence window overlaps it from the right and lies wholly on the screen.
TEST_F(ConvergenceWindowTest, OpensWhollyOnTheMainWindowsScreen) {
    ShowAndActivate();
    Action("showConvergence")->trigger();
    ASSERT_NE(Convergence(), nullptr);
    const QRect available = window_->screen()->availableGeometry();
    const QRect placed = Convergence()->frameGeometry();
    EXPECT_TRUE(available.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_EQ(placed.right(), available.right()) << "as far right as the screen allows";
    EXPECT_EQ(placed.top(), std::max(window_->frameGeometry().top(), available.top()));
}

// Smaller than its minimum, the legends and axis labels would be cut short.
TEST_F(ConvergenceWindowTest, CannotBeMadeSmallerThanItsTextsReadWhole) {
    ChartedConvergenceWindow& charted = Charted();
    const QSize smallest = ChartedConvergenceWindow::kMinimumSize;
    for (const QSize asked : {QSize(170, 130), QSize(280, 700), QSize(700, 120), QSize(0, 0)}) {
        charted.resize(asked);
        EXPECT_EQ(charted.size(), smallest.expandedTo(asked))
            << asked.width() << "x" << asked.height();
    }
}

// At its smallest, and at the size it opens with, every title, axis label and legend of the
// three plots reads whole, with points drawn and the axes labelled.
TEST_F(ConvergenceWindowTest, EveryTextReadsWholeAtItsSmallestAndOpeningSizes) {
    ThrowASeededBurst();
    ChartedConvergenceWindow& charted = Charted();
    const QSize opening = charted.size();
    for (const QSize size : {ChartedConvergenceWindow::kMinimumSize, opening}) {
        charted.resize(size);
        QApplication::processEvents();
        const QStringList texts = testing::ChartTexts(charted);
        for (const char* whole : {"p-value", "log10 odds", "Exact mean ± 2 standard errors"}) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(whole))) << whole;
        }
        EXPECT_EQ(testing::CutShort(charted), "")
            << "at " << size.width() << " x " << size.height();
    }
}

/// The count of the last point of the mean that `window` draws; 0 for none.
double LastMeanDrawn(const ChartedConvergenceWindow& window) {
    for (const auto* view : window.findChildren<QChartView*>()) {
        for (const QAbstractSeries* series : view->chart()->series()) {
            const auto* mean = qobject_cast<const QLineSeries*>(series);
            if (mean && mean->objectName() == "mean" && mean->count() > 0) {
                return mean->points().back().x();
            }
        }
    }
    return 0.0;
}

// Flat out, a point recorded just after a redraw waits for the next, a fraction of a second on;
// the stop draws it at once, as the window's opening does.
TEST_F(ConvergenceWindowTest, FlatOutItRedrawsAtMostOnceASecondAndAtOnceAtTheStop) {
    DiceState state = StartUp(kSeed);
    SeededSources sources;
    Command2Click(state);
    Command2Click(state);  // flat out
    Timer1Tick(state, sources);
    auto* charted = new ChartedConvergenceWindow(*window_);
    charted->follow(state);
    charted->show();
    EXPECT_EQ(LastMeanDrawn(*charted), double{kBurstThrows}) << "drawn as it opens";

    for (int tick = 0; tick < 10 && ThrowCount(state.sumCounts) == kBurstThrows; ++tick) {
        Timer1Tick(state, sources);
    }
    const auto latest = static_cast<double>(RecordRowsOf(state).back().throws);
    ASSERT_GT(latest, double{kBurstThrows}) << "the second burst recorded no point";
    charted->follow(state);
    EXPECT_EQ(LastMeanDrawn(*charted), double{kBurstThrows}) << "redrawn at once, flat out";

    ChooseStopAfter(state, ThrowCount(state.sumCounts));
    ASSERT_TRUE(Stopped(state));
    charted->follow(state);
    EXPECT_EQ(LastMeanDrawn(*charted), latest) << "not drawn at the stop";
}

// Past a million throws of one die a point is recorded every few bursts; the bursts between
// add only the row at the present count, which must wait for the next point as well, or the
// window is drawn again at every burst.
TEST_F(ConvergenceWindowTest, FlatOutABurstThatRecordsNoPointIsNotDrawn) {
    SeededSources sources;
    DiceState state = FlatOutTo(2'000'000, sources);
    ChartedConvergenceWindow& charted = Charted(state);
    const auto drawn = static_cast<double>(ThrowCount(state.sumCounts));
    ASSERT_EQ(LastMeanDrawn(charted), drawn) << "drawn as it opens";

    const std::size_t points = state.record.points.size();
    const std::int64_t before = ThrowCount(state.sumCounts);
    while (ThrowCount(state.sumCounts) == before) Timer1Tick(state, sources);
    ASSERT_EQ(state.record.points.size(), points) << "the burst recorded a point";
    charted.follow(state);
    EXPECT_EQ(LastMeanDrawn(charted), drawn) << "redrawn for the row at the present count";
}

// Thrown on and on, the lines run through about kLinePointsOnAndOn of the record's points; at
// rest through about kLinePoints, as many as the axis has pixels.
TEST_F(ConvergenceWindowTest, FlatOutTheLinesRunThroughFewerPointsAndAtRestThroughAll) {
    SeededSources sources;
    DiceState state = FlatOutTo(500'000, sources);
    const std::size_t rows = RecordRowsOf(state).size();
    ASSERT_GT(rows, 2 * kLinePointsOnAndOn);
    ASSERT_LT(rows, 2 * kLinePoints) << "at rest every point would no longer be drawn";
    ChartedConvergenceWindow& charted = Charted(state);
    for (const char* name : {"mean", "pValue", "evidence"}) {
        EXPECT_LE(Series(name)->count(), 2 * static_cast<qsizetype>(kLinePointsOnAndOn)) << name;
    }

    Command2Click(state);  // single throws: at rest
    charted.follow(state);
    EXPECT_EQ(Points("mean").size(), rows);
    EXPECT_EQ(Points("evidence").size(), rows) << "fair tested against fair: every row has one";
}

// Thrown on and on, the throws axis ends at 1, 2 or 5 times a power of ten, so that it is laid
// out again only a few times a decade; at the stop it ends exactly at the count.
TEST_F(ConvergenceWindowTest, FlatOutTheThrowsAxisEndsAtAStepAndAtTheStopAtTheCount) {
    SeededSources sources;
    DiceState state = FlatOutTo(25'000, sources);
    ChartedConvergenceWindow& charted = Charted(state);
    const std::int64_t count = ThrowCount(state.sumCounts);
    ASSERT_GT(count, 20'000);
    ASSERT_LT(count, 50'000) << "the top below would be another step";
    for (QXYSeries* level : {Series("fivePercent"), Series("twentyToOne")}) {
        ASSERT_EQ(level->count(), 2);
        EXPECT_EQ(level->at(1).x(), 50'000.0) << level->objectName().toStdString();
    }

    Command2Click(state);  // single throws: at rest, with no throw since
    charted.follow(state);
    for (QXYSeries* level : {Series("fivePercent"), Series("twentyToOne")}) {
        EXPECT_EQ(level->at(1).x(), static_cast<double>(count))
            << level->objectName().toStdString();
    }
}

// A die with no face 1 tested against after a fair die's throws: the 1s thrown make the
// evidence infinite, drawn at the top of its axis, thrown on and on where the axis is held in
// steps as at rest where it ends where the points need.
TEST_F(ConvergenceWindowTest, AnInfiniteEvidenceStandsAtTheTopOfItsAxisFlatOutAndAtRest) {
    SeededSources sources;
    DiceState state = FlatOutTo(25'000, sources);
    BtnProbsMouseDown(state, 0, MouseButton::Right);  // face 1 weighs nothing
    ChooseTestAgainst(state, TestAgainst::DiceInForce);
    const std::int64_t changed = ThrowCount(state.sumCounts);
    while (ThrowCount(state.sumCounts) < changed + 3 * kBurstThrows) Timer1Tick(state, sources);
    ChartedConvergenceWindow& charted = Charted(state);
    const auto evidenceAxis = [&] {
        for (auto* view : charted.findChildren<QChartView*>()) {
            if (view->chart()->objectName() == "evidenceChart") {
                return qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).constFirst());
            }
        }
        return static_cast<QValueAxis*>(nullptr);
    };
    for (const bool atRest : {false, true}) {
        if (atRest) {
            Command2Click(state);  // single throws
            charted.follow(state);
        }
        const QValueAxis* axis = evidenceAxis();
        ASSERT_NE(axis, nullptr);
        const auto evidence = Points("evidence");
        ASSERT_FALSE(evidence.empty());
        EXPECT_EQ(evidence.back().second, axis->max()) << "at rest: " << atRest;
        const auto crossing = Points("evidenceCrossing");
        ASSERT_FALSE(crossing.empty());
        EXPECT_EQ(crossing.back().second, axis->max()) << "at rest: " << atRest;
    }
}

TEST_F(ConvergenceWindowTest, AMissingModuleIsSaidAndTheProgramGoesOn) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("rollwick_charts.so"));
    window_->setChartsModule(missing);
    Action("showConvergence")->trigger();
    EXPECT_EQ(Convergence(), nullptr);
    auto* box = window_->findChild<QMessageBox*>(QStringLiteral("convergenceFailure"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal) << "open(), not exec()";
    QLibrary same(missing);
    EXPECT_FALSE(same.load());
    EXPECT_EQ(box->text(), "The convergence window could not be loaded from " + missing + ": " +
                               same.errorString());
    EXPECT_TRUE(box->close());

    // Asked again with the module in place, the window opens.
    window_->setChartsModule(kModule);
    Action("showConvergence")->trigger();
    ASSERT_NE(Convergence(), nullptr);
    EXPECT_TRUE(Convergence()->isVisible());
}

TEST_F(ConvergenceWindowTest, ItsSeriesHoldTheRecordsPointsAndTheBand) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    const std::vector<RecordRow> rows = Rows();
    ASSERT_GT(rows.size(), 100u);
    std::vector<std::pair<double, double>> means, low, high, p;
    // The band stays within the sums one die can throw, where the first few throws' reaches
    // past them.
    const double least = kLowestLabel;
    const double greatest = kHighestLabel;
    for (const RecordRow& row : rows) {
        const auto n = static_cast<double>(row.throws);
        means.emplace_back(n, row.mean);
        low.emplace_back(n, std::clamp(row.bandLow, least, greatest));
        high.emplace_back(n, std::clamp(row.bandHigh, least, greatest));
        if (row.pValue) p.emplace_back(n, *row.pValue);
    }
    EXPECT_EQ(Points("mean"), means);
    EXPECT_EQ(Points("pValue"), p);
    // The band runs through some of the record's points, from the first to the last.
    for (const auto& [edge, all] :
         {std::pair{Points("bandLow"), low}, {Points("bandHigh"), high}}) {
        ASSERT_GE(edge.size(), 100u);
        EXPECT_EQ(edge.front(), all.front());
        EXPECT_EQ(edge.back(), all.back());
        for (const auto& point : edge) {
            EXPECT_NE(std::find(all.begin(), all.end(), point), all.end()) << point.first;
        }
    }
    // One fair die: the band is 3.5 -/+ 2 sqrt(35 / 12 / N).
    EXPECT_NEAR(Points("bandHigh").back().second, 3.5 + 2 * std::sqrt(35.0 / 12 / kBurstThrows),
                1e-12);
    for (const auto& [n, exact] : Points("exactMean")) EXPECT_NEAR(exact, 3.5, 1e-12);
    const auto level = Points("fivePercent");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level.front(), std::make_pair(1.0, 0.05));
    EXPECT_EQ(level.back(), std::make_pair(double{kBurstThrows}, 0.05));
    EXPECT_TRUE(
        Convergence()->accessibleDescription().startsWith("After 10,000 throws the mean is "));
}

TEST_F(ConvergenceWindowTest, FollowsTheRunAndAChangeOfTheDieDrawsALine) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    Press("btnProbs(5)", Qt::LeftButton);  // the counts stay; the die changes
    const auto lines = Lines(QStringLiteral("diceChange"));
    ASSERT_EQ(lines.size(), 3u) << "one line in each plot";
    for (QXYSeries* line : lines) {
        ASSERT_EQ(line->count(), 2);
        EXPECT_EQ(line->at(0).x(), double{kBurstThrows});
        EXPECT_EQ(line->at(1).x(), double{kBurstThrows});
    }
    // The exact mean steps at the change to that of the loaded die, 3.5 + 2.5 / 7.
    EXPECT_NEAR(Points("exactMean").back().second, 3.5 + 2.5 / 7, 1e-12);
    Click("Command3");
    EXPECT_TRUE(Points("mean").empty()) << "a reset clears the plots";
    EXPECT_TRUE(Lines(QStringLiteral("diceChange")).empty());
}

// The lines of a change of the dice, added to a window already zoomed, are drawn at the zoom,
// as wide as the line of the 5% level, drawn with the same pen at actual size, is now.
TEST_F(ConvergenceWindowTest, AChangeOfTheDieDrawsItsLineAtTheZoom) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    const double actual = Lines(QStringLiteral("fivePercent")).constFirst()->pen().widthF();
    // Viewed itself, as the main window views it, since the tests' screen has no room for the
    // main window at 175%.
    Convergence()->view(Viewing{.zoomPercent = 175});
    Press("btnProbs(5)", Qt::LeftButton);
    const auto lines = Lines(QStringLiteral("diceChange"));
    ASSERT_EQ(lines.size(), 3u);
    for (QXYSeries* line : lines) EXPECT_DOUBLE_EQ(line->pen().widthF(), actual * 1.75);
    Convergence()->view(Viewing{});
    for (QXYSeries* line : lines) EXPECT_DOUBLE_EQ(line->pen().widthF(), actual);
}

// Fair dice tested against themselves: the evidence runs through the record's points, with the
// 20-to-1 line across the plot.
TEST_F(ConvergenceWindowTest, TheEvidencePlotHoldsTheRecordsEvidenceAndTheTwentyToOneLine) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    std::vector<std::pair<double, double>> evidence;
    for (const RecordRow& row : Rows()) {
        ASSERT_TRUE(row.log10Evidence.has_value());
        evidence.emplace_back(static_cast<double>(row.throws), *row.log10Evidence);
    }
    EXPECT_EQ(Points("evidence"), evidence);
    const auto level = Points("twentyToOne");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level.front(), std::make_pair(1.0, std::log10(20.0)));
    EXPECT_EQ(level.back(), std::make_pair(double{kBurstThrows}, std::log10(20.0)));
    // The seeded burst of a fair die stays below 20 to 1, so nothing is marked.
    EXPECT_TRUE(Points("evidenceCrossing").empty());
    EXPECT_TRUE(Convergence()->accessibleDescription().contains("; evidence "))
        << Convergence()->accessibleDescription().toStdString();
}

// A die loaded 1:1:1:1:1:3 tested against itself after a fair die's throws: the counts of the
// fair throws tell against it, the mark stands at the first point that reached 20 to 1.
TEST_F(ConvergenceWindowTest, TheFirstCrossingOfTwentyToOneIsMarked) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    Press("btnProbs(5)", Qt::LeftButton);
    Press("btnProbs(5)", Qt::LeftButton);
    const auto crossing = Points("evidenceCrossing");
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_EQ(crossing.front().first, double{kBurstThrows}) << "at the change, the first point";
}

// While the weights are hidden nothing formed against the loaded dice is copied or drawn, for
// the points before the hiding as well; shown again, it all comes back.
TEST_F(ConvergenceWindowTest, HiddenWeightsLeaveNothingOfThemInThePointsOrThePlots) {
    Pcg64Source generator(kSeed);
    std::vector<double> numbers(2 * kBurstThrows);  // a number for each die of each throw
    for (double& u : numbers) u = generator.next();
    OpenWithTheModule(numbers);
    Find<QComboBox>("cmbDice")->setEditText(QStringLiteral("Two Dice"));
    Press("btnProbs(5)", Qt::LeftButton);
    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:3, exact mean 8.25
    Click("Command2");
    Click("Command2");
    window_->timer1Tick();
    Action("showConvergence")->trigger();
    // The exact means the copied points give, row by row.
    const auto copiedExactMeans = [&] {
        Convergence()->findChild<QAction*>(QStringLiteral("copyPoints"))->trigger();
        QStringList means;
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            means << lines[i].split(QLatin1Char('\t')).value(2);
        }
        return means;
    };
    const QStringList shown = copiedExactMeans();
    ASSERT_GT(shown.size(), 100);
    EXPECT_EQ(shown.count(QStringLiteral("8.25")), shown.size());

    Action("hideTheWeights")->trigger();
    const QStringList hidden = copiedExactMeans();
    ASSERT_EQ(hidden.size(), shown.size() + 1) << "the throws and means stay, and the fair dice "
                                                  "tested against since have a point";
    EXPECT_EQ(hidden.count(QString()), hidden.size() - 1) << "all but the fair dice's point";
    EXPECT_EQ(hidden.back(), QStringLiteral("7"));
    for (const auto& [n, exact] : Points("exactMean")) EXPECT_EQ(exact, 7.0) << "fair, after " << n;
    for (const auto& [n, low] : Points("bandLow")) EXPECT_LT(low, 7.0) << n;
    for (const auto& [n, high] : Points("bandHigh")) EXPECT_GT(high, 7.0) << n;
    EXPECT_LE(Points("pValue").size(), 1u) << "only the point of the fair dice";
    EXPECT_LE(Points("evidence").size(), 1u);

    Action("hideTheWeights")->trigger();
    EXPECT_EQ(copiedExactMeans().count(QStringLiteral("8.25")), shown.size());
    EXPECT_GT(Points("pValue").size(), 100u);
}

// Thrown flat out against fair dice, hiding the weights changes no dice tested against, yet the
// points of the loaded dice tested against before are withheld at once, not at the next pace.
TEST_F(ConvergenceWindowTest, FlatOutHidingTheWeightsWithholdsTheEarlierPointsAtOnce) {
    Pcg64Source generator(kSeed);
    std::vector<double> numbers(2 * kBurstThrows);
    for (double& u : numbers) u = generator.next();
    OpenWithTheModule(numbers);
    Find<QComboBox>("cmbDice")->setEditText(QStringLiteral("Two Dice"));
    Press("btnProbs(5)", Qt::LeftButton);
    Press("btnProbs(5)", Qt::LeftButton);  // 1:1:1:1:1:3, exact mean 8.25
    Click("Command2");
    Click("Command2");  // flat out, and thrown on and on from here
    window_->timer1Tick();
    Action("showConvergence")->trigger();
    Action("testAgainstFairDice")->trigger();
    const auto copiedExactMeans = [&] {
        Convergence()->findChild<QAction*>(QStringLiteral("copyPoints"))->trigger();
        return QGuiApplication::clipboard()->text();
    };
    ASSERT_TRUE(copiedExactMeans().contains(QStringLiteral("\t8.25\t")));

    Action("hideTheWeights")->trigger();
    EXPECT_FALSE(copiedExactMeans().contains(QStringLiteral("\t8.25\t")));
}

TEST_F(ConvergenceWindowTest, ClosingOnlyHidesItAndReopeningShowsTheSameWindowInStep) {
    Action("showConvergence")->trigger();
    FollowingWindow* first = Convergence();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->close());
    EXPECT_FALSE(first->isVisible());
    ThrowASeededBurst();  // a window of its own, as after a restart
    Action("showConvergence")->trigger();
    FollowingWindow* again = Convergence();
    again->close();
    Action("showConvergence")->trigger();
    EXPECT_EQ(Convergence(), again);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(Points("mean").size(), Rows().size());
}

TEST_F(ConvergenceWindowTest, CopyPointsGivesTheRowsWithTheUsersDecimalPoint) {
    ThrowASeededBurst();
    Action("showConvergence")->trigger();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Convergence()->findChild<QAction*>(QStringLiteral("copyPoints"))->trigger();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              TabSeparatedText(RecordTableOf(Rows()), ","));
}

TEST_F(ConvergenceWindowTest, SavePointsWritesTheRowsAsCsvAndThePictureAsPng) {
    ThrowASeededBurst();
    ChartedConvergenceWindow& charted = Charted();
    QTemporaryDir folder;
    const QString points = folder.filePath(QStringLiteral("points.csv"));
    ASSERT_TRUE(charted.saveTable(points));
    const std::string csv = testing::ReadBytes(points).toStdString();
    EXPECT_EQ(csv, CsvText(RecordTableOf(Rows())));
    EXPECT_EQ(csv.substr(0, 66),
              "throws,mean,exact_mean,band_low,band_high,p_value,log10_evidence\r\n");

    const QString picture = folder.filePath(QStringLiteral("convergence.png"));
    ASSERT_TRUE(charted.savePicture(picture));
    const QImage image(picture);
    EXPECT_EQ(image.size(), charted.grab().size());
}

TEST_F(ConvergenceWindowTest, AFailedSaveSaysWhyAndLeavesNoFile) {
    ThrowASeededBurst();
    ChartedConvergenceWindow& charted = Charted();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("no such folder/points.csv"));
    EXPECT_FALSE(charted.saveTable(name));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_NE(charted.findChild<QWidget*>(QStringLiteral("saveFailure")), nullptr);
}

TEST_F(ConvergenceWindowTest, ItsContextMenuHoldsItsEntries) {
    Action("showConvergence")->trigger();
    QStringList texts;
    for (QAction* action : Convergence()->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Copy Points", "Save Points As\u2026", "Save Picture As\u2026",
                                  "Zoom In", "Zoom Out", "Actual Size", "Projector Colours"}));
}

TEST_F(ConvergenceWindowTest, ShiftF10OpensItsMenuAtTheFocusedChart) {
    Action("showConvergence")->trigger();
    EXPECT_EQ(
        testing::MenuOpenedByShiftF10(*Convergence(), "convergenceContextMenu"),
        QStringList({"Copy Points", "Save Points As\u2026", "Save Picture As\u2026", "", "View"}));
}

TEST_F(ConvergenceWindowTest, ItsSaveEntriesAskForTheFileInADialogOfTheirOwn) {
    Action("showConvergence")->trigger();
    for (const auto& [name, title] : {std::pair{"savePointsAs", "Save Points As"},
                                      std::pair{"savePictureAs", "Save Picture As"}}) {
        auto* entry = Convergence()->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(testing::CancelDialogOpenedBy(*Convergence(), [&] { entry->trigger(); }).title,
                  title);
        EXPECT_EQ(Convergence()->findChild<QWidget*>(QStringLiteral("saveFailure")), nullptr)
            << "a cancelled dialog saves nothing";
    }
}

}  // namespace
}  // namespace rollwick
