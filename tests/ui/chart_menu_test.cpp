// SPDX-License-Identifier: MIT
// The chart's menu, which takes the counts and the chart out of the window: where it opens,
// what it offers, its shortcuts, the copy and the saves.
#include "ui/chart_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <vector>

#include "support/permissions_obeyed.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

using testing::PermissionsObeyed;

class ChartMenuTest : public testing::ThreeSixesTest {
  protected:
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
};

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
    EXPECT_EQ(texts, QStringList({"Show Exact Distribution", "Show Normal Approximation",
                                  "Show Convergence", "", "Copy Counts", "Save Counts As\u2026",
                                  "Save Chart As\u2026"}));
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
