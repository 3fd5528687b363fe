// SPDX-License-Identifier: MIT
// The window of the face tallies: loaded and built only when first asked for, wholly on the
// screen, drawing the tallies against their expected counts, and taking them out as text and
// files.
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QScatterSeries>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string>

#include "readouts/face_readouts.h"
#include "readouts/face_table.h"
#include "readouts/numbers.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/tested_dice.h"
#include "stats/statistics.h"
#include "support/chart_texts.h"
#include "support/charts_module_file.h"
#include "support/file_bytes.h"
#include "support/menu_key.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_faces_window.h"
#include "ui/following_window.h"

namespace rollwick {
namespace {

// A fixed seed keeps the random tallies the same on each run, which matters to the check that a
// loaded face has come up more often than another.
constexpr std::uint64_t kSeed = 20'250'417;

/// The module as the build makes it, beside the program.
using testing::kModule;

class FacesWindowTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        OpenSeeded(kSeed);
        window_->setChartsModule(kModule);
    }
    FollowingWindow* Faces() const {
        return window_->findChild<FollowingWindow*>(QStringLiteral("facesWindow"));
    }
    QChart* Chart() const {
        for (auto* view : Faces()->findChildren<QChartView*>()) {
            if (view->chart()->objectName() == QLatin1String("facesChart")) return view->chart();
        }
        ADD_FAILURE() << "no chart facesChart";
        return nullptr;
    }
    QBarSet* Counts() const {
        for (QAbstractSeries* series : Chart()->series()) {
            if (auto* bars = qobject_cast<QBarSeries*>(series)) return bars->barSets().value(0);
        }
        ADD_FAILURE() << "no bars";
        return nullptr;
    }
    /// The chart's series of the object name `name`, as a series of points.
    QXYSeries* Series(const QString& name) const {
        for (QAbstractSeries* series : Chart()->series()) {
            if (series->objectName() == name) return qobject_cast<QXYSeries*>(series);
        }
        ADD_FAILURE() << "no series " << name.toStdString();
        return nullptr;
    }
    QScatterSeries* Expected() const {
        return qobject_cast<QScatterSeries*>(Series(QStringLiteral("expected")));
    }
    /// Face k + 1's interval.
    QXYSeries* Interval(int k) const { return Series(QStringLiteral("interval%1").arg(k + 1)); }
    QXYSeries* Truth() const { return Series(QStringLiteral("truth")); }
    /// What the readouts say of the window's state, for the window to draw.
    FaceView View() const {
        const DiceState& state = window_->state();
        return FaceViewOf(state, FaceThrowsNeededOf(state));
    }
    /// Expects the window to draw `view`: the bars, the marks, the names, the table, the texts
    /// and the description.
    void ExpectDrawn(const FaceView& view) const {
        QBarSet* counts = Counts();
        QScatterSeries* expected = Expected();
        ASSERT_NE(counts, nullptr);
        ASSERT_NE(expected, nullptr);
        ASSERT_EQ(counts->count(), kFaceCount);
        ASSERT_EQ(expected->count(), kFaceCount);
        auto* table = Faces()->findChild<QTableWidget*>(QStringLiteral("facesTable"));
        ASSERT_NE(table, nullptr);
        auto* axis = qobject_cast<QBarCategoryAxis*>(Chart()->axes(Qt::Horizontal).value(0));
        ASSERT_NE(axis, nullptr);
        double shown = 0.0;
        for (const FaceRow& row : view.rows) shown += static_cast<double>(row.count);
        double tallest = 1.0;
        for (int k = 0; k < kFaceCount; ++k) {
            const FaceRow& row = view.rows[k];
            const double high = row.estimate.simultaneous.high * shown;
            const double truth = row.trueProbability.value_or(0.0) * shown;
            tallest =
                std::max({tallest, static_cast<double>(row.count), row.expectedCount, high, truth});
            EXPECT_EQ(counts->at(k), static_cast<double>(row.count)) << "face " << k + 1;
            EXPECT_EQ(expected->at(k), QPointF(k, row.expectedCount)) << "face " << k + 1;
            // Each interval stands beside its bar, past the bar's edge at a quarter of a face
            // from its middle, on the counts' scale.
            QXYSeries* interval = Interval(k);
            ASSERT_NE(interval, nullptr);
            ASSERT_EQ(interval->count(), 2) << "face " << k + 1;
            const qreal beside = interval->at(0).x();
            EXPECT_GT(beside, k + 0.25) << "face " << k + 1;
            EXPECT_LT(beside, k + 0.5) << "face " << k + 1;
            EXPECT_EQ(interval->at(1).x(), beside) << "face " << k + 1;
            EXPECT_NEAR(interval->at(0).y(), row.estimate.simultaneous.low * shown, 1e-9);
            EXPECT_NEAR(interval->at(1).y(), high, 1e-9);
            if (row.trueProbability) {
                ASSERT_EQ(Truth()->count(), kFaceCount);
                EXPECT_EQ(Truth()->at(k).x(), beside) << "face " << k + 1;
                EXPECT_NEAR(Truth()->at(k).y(), truth, 1e-9) << "face " << k + 1;
            }
            EXPECT_EQ(axis->at(k).toStdString(), view.barNames[k]);
            EXPECT_EQ(table->verticalHeaderItem(k)->text().toStdString(), view.names[k]);
            EXPECT_EQ(table->item(k, 0)->text().toStdString(), GroupedCount(row.count));
            EXPECT_EQ(table->item(k, 1)->text().toStdString(), Rounded(row.expectedCount, 2));
        }
        // Drawn at rest, the counts' axis reaches the tallest bar or mark at the first tick of
        // whole counts at or above it.
        auto* values = qobject_cast<QValueAxis*>(Chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(values, nullptr);
        EXPECT_GE(values->max(), tallest);
        EXPECT_LT(values->max() - values->tickInterval(), tallest);
        EXPECT_EQ(values->tickInterval(), std::round(values->tickInterval()));
        EXPECT_EQ(Faces()->findChild<QLabel*>(QStringLiteral("faceTest"))->text().toStdString(),
                  view.testText);
        auto* needed = Faces()->findChild<QLabel*>(QStringLiteral("faceThrowsNeeded"));
        EXPECT_EQ(needed->text().toStdString(), view.neededText);
        EXPECT_EQ(needed->isVisible(), !view.neededText.empty());
        if (!view.rows[0].trueProbability) {
            EXPECT_EQ(Truth()->count(), 0) << "no true chance while hidden";
        }
        auto* truth = Faces()->findChild<QLabel*>(QStringLiteral("faceTruth"));
        EXPECT_EQ(truth->text().toStdString(), view.truthText);
        EXPECT_EQ(truth->isVisible(), !view.truthText.empty());
        EXPECT_EQ(Faces()->accessibleDescription().toStdString(), view.description);
    }
};

TEST_F(FacesWindowTest, IsBuiltOnlyWhenFirstAskedForAndLiesWhollyOnTheScreen) {
    window_->show();
    EXPECT_EQ(Faces(), nullptr) << "nothing of the charts at start-up";
    Action("showFaceTallies")->trigger();
    ASSERT_NE(Faces(), nullptr);
    EXPECT_TRUE(Faces()->isVisible());
    EXPECT_TRUE(Faces()->isWindow());
    EXPECT_FALSE(Faces()->isModal());
    const QRect area = window_->screen()->availableGeometry();
    const QRect frame = Faces()->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "the window's frame (" << frame.x() << ", " << frame.y() << ", " << frame.width()
        << " x " << frame.height() << ") leaves the screen's available area (" << area.x() << ", "
        << area.y() << ", " << area.width() << " x " << area.height() << ")";
    ExpectDrawn(View());
}

TEST_F(FacesWindowTest, DrawsTheTalliesOfALoadedDieAndFollowsTheRun) {
    Find<QComboBox>(QStringLiteral("cmbDice"))->lineEdit()->setText(QStringLiteral("Two Dice"));
    ASSERT_EQ(window_->state().diceCount, 2);
    Press("btnProbs(0)", Qt::LeftButton);  // weights 2, 1, 1, 1, 1, 1
    ThrowFlatOut();
    Action("showFaceTallies")->trigger();
    const FaceView first = View();
    // Each throw of two dice adds two faces, so the six tallies sum to twice the number of throws.
    EXPECT_EQ(first.rows[0].count + first.rows[1].count + first.rows[2].count +
                  first.rows[3].count + first.rows[4].count + first.rows[5].count,
              2 * kBurstThrows);
    EXPECT_FALSE(first.neededText.empty()) << "the weights show and the die is loaded";
    ExpectDrawn(first);

    ThrowFlatOut();
    // Shows that the second burst moved the state; otherwise the next check would also pass for a
    // window that stopped at its first drawing.
    EXPECT_NE(View(), first);
    ExpectDrawn(View());
    Click("Command3");
    ExpectDrawn(View());
    EXPECT_EQ(Counts()->at(0), 0.0) << "a reset clears the tallies";
}

// Thrown flat out, a burst just after the window was drawn waits for its pace, as much as a
// second, rather than drawing every table cell and bar again at each burst; at rest the
// window draws the tallies exactly, at once.
TEST_F(FacesWindowTest, FlatOutABurstWaitsForItsPaceAndAtRestTheTalliesAreExact) {
    window_->show();
    Action("showFaceTallies")->trigger();
    ASSERT_NE(Faces(), nullptr);
    const FaceView opened = View();
    ExpectDrawn(opened);
    const std::int64_t before = ThrowCount(window_->state().sumCounts);
    Click("Command2");
    Click("Command2");  // flat out
    for (int tick = 0; tick < 10 && ThrowCount(window_->state().sumCounts) == before; ++tick) {
        window_->timer1Tick();
    }
    ASSERT_GT(ThrowCount(window_->state().sumCounts), before) << "no burst was thrown";
    ASSERT_NE(View(), opened);
    ExpectDrawn(opened);

    Click("Command2");  // single throws: at rest
    ExpectDrawn(View());
}

TEST_F(FacesWindowTest, EveryTextOfItsChartReadsWholeAsItOpens) {
    ThrowFlatOut();
    Action("showFaceTallies")->trigger();
    QApplication::processEvents();
    const auto* faces = window_->findChild<QWidget*>(QStringLiteral("facesWindow"));
    ASSERT_NE(faces, nullptr);
    // With no texts found, nothing could be reported as cut short, and the next check would pass
    // without meaning.
    EXPECT_FALSE(testing::ChartTexts(*faces).isEmpty());
    EXPECT_EQ(testing::CutShort(*faces), "");
}

TEST_F(FacesWindowTest, ShiftF10OpensItsMenuAsTheMenuKeyDoes) {
    Action("showFaceTallies")->trigger();
    EXPECT_FALSE(testing::MenuOpenedByShiftF10(*Faces(), "facesContextMenu").isEmpty());
}

// While the weights are hidden the window draws what it would for fair dice with the same
// tallies: the counts, but expected counts of fair dice and no throws needed.
TEST_F(FacesWindowTest, HiddenWeightsShowTheCountsAndNothingOfTheWeights) {
    Press("btnProbs(5)", Qt::LeftButton);
    Press("btnProbs(5)", Qt::LeftButton);  // weights 1, 1, 1, 1, 1, 3
    // The burst comes while face 6 weighs 3 and the others 1, so face 6 can expect 3/8 of the
    // throws and face 1 only 1/8.
    ThrowFlatOut();
    Action("showFaceTallies")->trigger();
    Action("hideTheWeights")->trigger();
    ASSERT_TRUE(window_->state().weightsHidden);
    DiceState fair = window_->state();
    fair.faceWeights = {1, 1, 1, 1, 1, 1};
    // The state keeps the probabilities beside the weights, so both are replaced for the copy to
    // describe fair dice; its tallies stay those of the loaded die.
    fair.faceProbs = FairDiceOf(DiceInForceOf(fair)).probs;
    const FaceView shown = FaceViewOf(fair, std::nullopt);
    // View starts from the state with the real weights in it, so equality shows that the readouts
    // hold them back before the window gets anything to draw.
    EXPECT_EQ(View(), shown);
    ExpectDrawn(shown);
    EXPECT_GT(Counts()->at(5), Counts()->at(0)) << "the counts still show the loaded face";
}

// While the weights show, each face's true chance is marked over its interval and the
// description says whether they lie inside; hidden, the chart, the legend, the description and
// the table hold nothing of them, and showing the weights again reveals them.
TEST_F(FacesWindowTest, TheTrueChancesShowOverTheIntervalsOnlyWhileTheWeightsShow) {
    Press("btnProbs(0)", Qt::LeftButton);
    Press("btnProbs(0)", Qt::LeftButton);  // weights 3, 1, 1, 1, 1, 1
    ThrowFlatOut();
    window_->show();
    Action("showFaceTallies")->trigger();
    const FaceView shown = View();
    ASSERT_FALSE(shown.truthText.empty());
    ExpectDrawn(shown);
    EXPECT_NE(Faces()->accessibleDescription().toStdString().find(shown.truthText),
              std::string::npos);
    // Every label shows, the truth's among them: at the least size every text still reads whole.
    Faces()->resize(ChartedFacesWindow::kMinimumSize);
    QApplication::processEvents();
    EXPECT_EQ(testing::CutShort(*Faces()), "");

    Action("hideTheWeights")->trigger();
    ASSERT_TRUE(window_->state().weightsHidden);
    const FaceView hidden = View();
    EXPECT_EQ(hidden.truthText, "");
    ExpectDrawn(hidden);
    EXPECT_EQ(Faces()->accessibleDescription().indexOf(QStringLiteral("true")), -1)
        << Faces()->accessibleDescription().toStdString();

    Action("hideTheWeights")->trigger();
    ASSERT_FALSE(window_->state().weightsHidden);
    ExpectDrawn(shown);
}

TEST_F(FacesWindowTest, AMissingModuleIsSaidAndTheProgramGoesOn) {
    QTemporaryDir folder;
    window_->setChartsModule(folder.filePath(QStringLiteral("rollwick_charts.so")));
    Action("showFaceTallies")->trigger();
    EXPECT_EQ(Faces(), nullptr);
    auto* box = window_->findChild<QMessageBox*>(QStringLiteral("facesFailure"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("The window of the face tallies could not be loaded from "));
    EXPECT_TRUE(box->close());
}

TEST_F(FacesWindowTest, CopyTalliesGivesTheTableWithTheUsersDecimalPoint) {
    ThrowFlatOut();
    Action("showFaceTallies")->trigger();
    // The window was built before this change, so the copy has to go by the locale in force at the
    // moment of copying.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Faces()->findChild<QAction*>(QStringLiteral("copyTallies"))->trigger();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              TabSeparatedText(FaceTableOf(View().rows), ","));
}

TEST_F(FacesWindowTest, SaveTalliesWritesTheTableAsCsvAndThePictureAsPng) {
    ThrowFlatOut();
    auto* charted = new ChartedFacesWindow(*window_);
    charted->show();
    charted->follow(window_->state());
    QTemporaryDir folder;
    const QString tallies = folder.filePath(QStringLiteral("faces.csv"));
    ASSERT_TRUE(charted->saveTable(tallies));
    const std::string csv = testing::ReadBytes(tallies).toStdString();
    EXPECT_EQ(csv, CsvText(FaceTableOf(View().rows)));
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "face,label,count,observed_fraction,exact_probability,expected_count,contribution,"
              "estimate_low,estimate_high,posterior_mean,posterior_low,posterior_high\r\n");

    const QString picture = folder.filePath(QStringLiteral("faces.png"));
    ASSERT_TRUE(charted->savePicture(picture));
    EXPECT_EQ(QImage(picture).size(), charted->grab().size());
}

}  // namespace
}  // namespace rollwick
