// SPDX-License-Identifier: MIT
// The exact distribution in the window: its marks over the bars, its words in the tooltips and
// the chart's description, and the chart's menu that takes the counts and the chart out.
#include "ui/chart_menu.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <vector>

#include "support/permissions_obeyed.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"

namespace rollwick {
namespace {

using testing::PermissionsObeyed;

// Each Roll Once of one die draws nine frames and one throw; 0.99 throws a six.
std::vector<double> ThrowsOfSix(int throws) {
    std::vector<double> numbers;
    for (int t = 0; t < throws; ++t) {
        numbers.insert(numbers.end(), 9, 0.5);
        numbers.push_back(0.99);
    }
    return numbers;
}

class ChartMenuTest : public testing::WindowTest {
  protected:
    void SetUp() override { OpenForSixes(3); }
    /// A window whose source holds `throws` Roll Once throws of a six.
    void OpenForSixes(int throws) {
        auto source = std::make_unique<testing::ScriptedSource>(ThrowsOfSix(throws));
        source_ = source.get();
        window_ = std::make_unique<MainWindow>(testing::Pictures(), std::move(source));
    }
    void ThrowSix() {
        Click("Command1");
        for (int tick = 0; tick < 9; ++tick) window_->timer1Tick();
    }
    void ThrowThreeSixes() {
        for (int t = 0; t < 3; ++t) ThrowSix();
        ASSERT_EQ(window_->state().sumCounts[6], 3);
    }
    QAction* Action(const char* name) const {
        auto* action = window_->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    ChartMenu& Menu() const { return *window_->findChild<ChartMenu*>(); }
    QMenu* Popup() const { return window_->findChild<QMenu*>(QStringLiteral("chartContextMenu")); }
    /// The failure message the last save left open, closed once read; empty if there is none.
    QString TakeFailureMessage() const {
        for (auto* box : window_->findChildren<QMessageBox*>(QStringLiteral("saveFailure"))) {
            if (!box->isVisible()) continue;
            const QString text = box->text();
            box->close();
            return text;
        }
        return {};
    }
    /// How many pixels of the window show the colour of the expected-count marks.
    int MarkPixels() const {
        const QImage image = window_->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == kExpectedMarkColour;
        }
        return count;
    }
};

TEST_F(ChartMenuTest, MarksStandAtTheExpectedHeightOnlyWhileAskedForAndThrown) {
    window_->show();
    QAction* exact = Action("showExactDistribution");
    ASSERT_TRUE(exact->isCheckable());
    EXPECT_FALSE(exact->isChecked()) << "off at start-up";
    exact->trigger();
    EXPECT_EQ(MarkPixels(), 0) << "nothing to mark before the first throw";

    ThrowThreeSixes();
    // Three throws of a fair die expect half a throw of each sum: 168 twips above the x axis
    // at 9120, so the mark covers y = 596.8 +- 1 pixel. Sum 2's slot, with no bar in it, runs
    // from 720 + 10u to 720 + 20u twips, u = 6960 / 63.
    const double u = 6960.0 / 63;
    const int x = static_cast<int>((720 + 15 * u) / 15);
    const QImage image = window_->grab().toImage();
    EXPECT_EQ(image.pixelColor(x, 596), kExpectedMarkColour);
    EXPECT_EQ(image.pixelColor(x, 597), kExpectedMarkColour);
    EXPECT_EQ(image.pixelColor(x, 593), QColor(224, 224, 224)) << "above the mark";
    EXPECT_EQ(image.pixelColor(x, 600), QColor(224, 224, 224)) << "below the mark";

    exact->trigger();
    EXPECT_EQ(MarkPixels(), 0) << "taken away again";
    exact->trigger();
    EXPECT_GT(MarkPixels(), 0);
    Click("Command3");  // Reset
    EXPECT_EQ(MarkPixels(), 0) << "no throws after a reset";
}

TEST_F(ChartMenuTest, MarksRepaintOnlyWhenTheyChange) {
    ShowAndActivate();
    Action("showExactDistribution")->trigger();
    ThrowThreeSixes();
    QTest::qWait(100);  // let every paint asked for so far finish
    {
        testing::PaintCounter paints;
        window_->timer1Tick();  // idle
        QTest::qWait(100);
        EXPECT_EQ(paints.count, 0);
    }
    testing::PaintCounter paints;
    Action("showExactDistribution")->trigger();
    QTest::qWait(100);
    EXPECT_GT(paints.count, 0);
}

// What the window last painted, part by part, must be what a full redraw gives: a place that
// changed but was not repainted shows up as a difference.
TEST_F(ChartMenuTest, PaintingOnlyWhatChangedLeavesTheWholeWindowRight) {
    OpenForSixes(17);
    ShowAndActivate();
    Action("showExactDistribution")->trigger();
    QTest::qWait(50);
    const auto painted = [this] {
        QTest::qWait(50);  // let the paints asked for finish
        return window_->screen()
            ->grabWindow(window_->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto whole = [this] {
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The sixteenth six takes its bar above the y axis, and every bar shrinks to the new scale.
    for (int t = 1; t <= 17; ++t) {
        ThrowSix();
        if (t <= 2 || t >= 15) {
            EXPECT_EQ(painted(), whole()) << "after throw " << t;
        }
    }
    ASSERT_LT(window_->state().barStep, kFirstBarStep) << "the chart was rescaled";
    Click("Command3");
    EXPECT_EQ(painted(), whole()) << "after the reset";
}

TEST_F(ChartMenuTest, StatisticsTooltipsAndChartDescriptionFollowTheThrows) {
    ThrowThreeSixes();
    EXPECT_EQ(Find("lblMean")->toolTip(), "Mean of the throws: 6\nExact mean of the sum: 3.5");
    EXPECT_EQ(Find("lblVariance")->toolTip(),
              "Variance of the throws: 0\nExact variance of the sum: 2.9167");

    QWidget* chart = Find("chart");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Histogram of the sums");
    const QString description =
        "Histogram of the sums of 3 throws of one die. Most frequent sum: 6 (3 throws). Too few "
        "throws yet to test the fit to the exact distribution.";
    EXPECT_EQ(accessible->text(QAccessible::Description), description);

    window_->show();
    const QPoint inChart = ChartArea().center();
    QHelpEvent hover(QEvent::ToolTip, inChart, window_->mapToGlobal(inChart));
    QApplication::sendEvent(window_.get(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), description);
    QToolTip::hideText();
}

// Guards against a statistic's label carrying another statistic's tooltip.
TEST_F(ChartMenuTest, EachStatisticsLabelCarriesItsOwnTooltip) {
    ThrowThreeSixes();
    const struct {
        const char* label;
        const char* thrown;  // the tooltip's first line
        const char* exact;   // how its second line starts
    } cases[] = {
        {"lblMean", "Mean of the throws: 6", "Exact mean of the sum: "},
        {"lblMedian", "Median of the throws: 6", "Exact median of the sum: "},
        {"lblMode", "Mode of the throws: 6", "Exact mode of the sum: "},
        {"lblVariance", "Variance of the throws: 0", "Exact variance of the sum: "},
        {"lblStdDev", "Standard deviation of the throws: 0",
         "Exact standard deviation of the sum: "},
    };
    for (const auto& c : cases) {
        const QStringList lines = Find(QLatin1String(c.label))->toolTip().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << c.label;
        EXPECT_EQ(lines[0], QLatin1String(c.thrown)) << c.label;
        EXPECT_TRUE(lines[1].startsWith(QLatin1String(c.exact)))
            << c.label << ": " << lines[1].toStdString();
    }
}

TEST_F(ChartMenuTest, OpensOnARightClickOnTheChartOrTheMenuKey) {
    window_->show();
    const auto ask = [](QWidget* target, QContextMenuEvent::Reason reason, QPoint at) {
        QContextMenuEvent event(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    };
    ASSERT_NE(Popup(), nullptr);

    ask(Find("Command1"), QContextMenuEvent::Mouse, QPoint(5, 5));
    EXPECT_FALSE(Popup()->isVisible()) << "a right click on a button is not on the chart";
    ask(Find("lblGraph(0)"), QContextMenuEvent::Mouse, QPoint(5, 5));
    EXPECT_TRUE(Popup()->isVisible()) << "a right click on an axis number is on the chart";
    Popup()->close();
    ask(Find("Command1"), QContextMenuEvent::Keyboard, QPoint(5, 5));
    EXPECT_TRUE(Popup()->isVisible()) << "the menu key opens it from any control";
    Popup()->close();

    QStringList texts;
    for (QAction* action : Popup()->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Show Exact Distribution", "", "Copy Counts",
                                  "Save Counts As\u2026", "Save Chart As\u2026"}));
}

TEST_F(ChartMenuTest, CopiesTheCountsWithTheUsersDecimalPoint) {
    ThrowThreeSixes();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Action("copyCounts")->trigger();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "sum\tcount\tobserved_fraction\texact_probability\texpected_count\n"
              "1\t0\t0\t0,16666666666666666\t0,5\n"
              "2\t0\t0\t0,16666666666666666\t0,5\n"
              "3\t0\t0\t0,16666666666666666\t0,5\n"
              "4\t0\t0\t0,16666666666666666\t0,5\n"
              "5\t0\t0\t0,16666666666666666\t0,5\n"
              "6\t3\t1\t0,16666666666666666\t0,5\n");
}

TEST_F(ChartMenuTest, ShortcutsReachTheActionsButLeaveTheDiceBoxItsEditingKeys) {
    ShowAndActivate();
    ThrowThreeSixes();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Find("Command1"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("sum\tcount\t"));

    QLineEdit* edit = Find<QComboBox>("cmbDice")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "One Die") << "the box copies its own text";
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Action("showExactDistribution")->isChecked());
    EXPECT_EQ(edit->text(), "One Die");
    EXPECT_EQ(window_->state().sumCounts[6], 3) << "the dice box was not changed";
}

TEST_F(ChartMenuTest, SavesTheCountsAsCsvWithAPointInEveryLocale) {
    ThrowThreeSixes();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("counts.csv"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool saved = Menu().saveCounts(name);
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(saved) << TakeFailureMessage().toStdString();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "sum,count,observed_fraction,exact_probability,expected_count\r\n"
              "1,0,0,0.16666666666666666,0.5\r\n"
              "2,0,0,0.16666666666666666,0.5\r\n"
              "3,0,0,0.16666666666666666,0.5\r\n"
              "4,0,0,0.16666666666666666,0.5\r\n"
              "5,0,0,0.16666666666666666,0.5\r\n"
              "6,3,1,0.16666666666666666,0.5\r\n");
}

TEST_F(ChartMenuTest, SavesTheWholeWindowAsAPicture) {
    window_->show();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(Menu().saveChart(name)) << TakeFailureMessage().toStdString();
    const QImage picture(name, "PNG");
    EXPECT_EQ(picture.size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(picture.pixelColor(700, 690), QColor(224, 224, 224));
}

TEST_F(ChartMenuTest, AFailedSaveSaysWhyAndLeavesTheOldFileAsItWas) {
    window_->show();
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString name = folder + QStringLiteral("/counts.csv");
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old counts");
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString countsMessage;
    QString chartMessage;
    {
        const PermissionsObeyed asAnyUser;
        EXPECT_FALSE(Menu().saveCounts(name));
        countsMessage = TakeFailureMessage();
        EXPECT_FALSE(Menu().saveChart(folder + QStringLiteral("/chart.png")));
        chartMessage = TakeFailureMessage();
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(countsMessage.contains(name)) << countsMessage.toStdString();
    EXPECT_TRUE(countsMessage.contains(QStringLiteral("ermission"))) << countsMessage.toStdString();
    EXPECT_TRUE(chartMessage.contains(folder + QStringLiteral("/chart.png")))
        << chartMessage.toStdString();
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old counts");

    EXPECT_FALSE(Menu().saveCounts(scratch.path())) << "a folder is not a file";
    EXPECT_TRUE(TakeFailureMessage().contains(QDir::toNativeSeparators(scratch.path())));
    EXPECT_TRUE(QFileInfo(scratch.path()).isDir());
}

// The menu serves any window: the rows, the marks and the picture come from what it is given.
TEST(ChartMenuOverAnyWindow, TakesTheRowsAndMarksFromItsHooksAndPicturesItsWindow) {
    QWidget window;
    window.resize(40, 30);
    const std::vector<CountsRow> rows{{7, 3, 0.75, 0.5, 2}};
    std::vector<bool> marksShown;
    auto* menu =  // the window owns it
        new ChartMenu(window, {.countsRows = [&] { return rows; },
                               .showExact = [&](bool shown) { marksShown.push_back(shown); }});
    auto* exact = window.findChild<QAction*>(QStringLiteral("showExactDistribution"));
    ASSERT_NE(exact, nullptr);
    exact->trigger();
    exact->trigger();
    EXPECT_EQ(marksShown, std::vector<bool>({true, false}));

    QLocale::setDefault(QLocale::c());
    menu->copyCounts();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "sum\tcount\tobserved_fraction\texact_probability\texpected_count\n"
              "7\t3\t0.75\t0.5\t2\n");

    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("window.png"));
    ASSERT_TRUE(menu->saveChart(name));
    EXPECT_EQ(QImage(name, "PNG").size(), QSize(40, 30));
}

}  // namespace
}  // namespace rollwick
