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
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/failing_file_systems.h"
#include "support/failing_saves.h"
#include "support/file_bytes.h"
#include "support/file_dialogs.h"
#include "support/folder_listing.h"
#include "support/permissions_obeyed.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

using testing::CancelDialogOpenedBy;
using testing::EverythingIn;
using testing::FailingSaveCase;
using testing::FileSizeLimit;
using testing::FullFileSystem;
using testing::PermissionsObeyed;
using testing::ReadBytes;
using testing::SeenDialog;
using testing::WriteBytes;

class ChartMenuTest : public testing::ThreeSixesTest {
  protected:
    ChartMenu& Menu() const { return *window_->findChild<ChartMenu*>(); }
    QMenu* Popup() const { return window_->findChild<QMenu*>(QStringLiteral("chartContextMenu")); }
    /// The failure message the last save left open, closed once read; empty if there is none.
    QString TakeFailureMessage() const {
        QMessageBox* box = FailureBox();
        if (box == nullptr) return {};
        const QString text = box->text();
        box->close();
        return text;
    }
    /// The failure message the last save left open, if there is one.
    QMessageBox* FailureBox() const {
        for (auto* box : window_->findChildren<QMessageBox*>(QStringLiteral("saveFailure"))) {
            if (box->isVisible()) return box;
        }
        return nullptr;
    }
    /// Where the dialog of the action `name` starts; the dialog is cancelled.
    QString StartFolderOf(const char* name) const {
        return CancelDialogOpenedBy(*window_, [&] { Action(name)->trigger(); }).folder;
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
    // The later entries come after what was there before them, so that it keeps its places.
    EXPECT_EQ(texts, QStringList({"Show Exact Distribution",
                                  "Show Normal Approximation",
                                  "Show Convergence",
                                  "",
                                  "Copy Counts",
                                  "Save Counts As\u2026",
                                  "Save Chart As\u2026",
                                  "",
                                  "Stop After",
                                  "Run Again",
                                  "New Run",
                                  "",
                                  "Test Against",
                                  "Hide the Weights",
                                  "",
                                  "Show Face Tallies",
                                  "",
                                  "Repeat the Experiment",
                                  "",
                                  "Real Throws",
                                  "",
                                  "Files",
                                  "",
                                  "View"}));
}

// The files are a submenu of their own, grouped by kind, so that the menu stays short enough to
// scan; Open… takes the platform's Open key.
TEST_F(ChartMenuTest, TheFilesAreASubmenuOfTheirOwn) {
    auto* files = window_->findChild<QMenu*>(QStringLiteral("filesMenu"));
    ASSERT_NE(files, nullptr);
    QStringList texts;
    for (QAction* action : files->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Open\u2026", "Carry On the Last Run", "", "Save Run As\u2026",
                                  "Save Die As\u2026", "Lock with a Password\u2026"}));
    EXPECT_EQ(Action("openFile")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(Action("openFile")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    const SeenDialog seen = CancelDialogOpenedBy(*window_, [&] { Action("openFile")->trigger(); });
    EXPECT_EQ(seen.title, QStringLiteral("Open"));
}

// On a keyboard without a Menu key, Shift+F10 is the only way to the menu's entries.
TEST_F(ChartMenuTest, ShiftF10OpensItFromAnyControlAsTheMenuKeyDoes) {
    ShowAndActivate();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              Find("Command1")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Find("Command1"), &menuKey);
    ASSERT_TRUE(Popup()->isVisible());
    const QRect byTheMenuKey = Popup()->geometry();
    Popup()->close();
    for (const char* control : {"Command1", "Command3", "btnProbs(2)", "btnEx1"}) {
        QWidget* focused = Find(control);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(Popup()->isVisible()) << control;
        EXPECT_EQ(Popup()->geometry(), byTheMenuKey)
            << "it opens at the chart, as the Menu key opens it, from " << control;
        Popup()->close();
    }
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

// The keys the menu's contract gives; a slip to Ctrl+G would still open the window, from a key
// that nothing promises.
TEST_F(ChartMenuTest, ActionsHaveTheKeysTheMenuPromises) {
    const std::pair<const char*, const char*> keys[] = {
        {"showExactDistribution", "Ctrl+Shift+E"},
        {"showConvergence", "Ctrl+Shift+G"},
        {"showFaceTallies", "Ctrl+Shift+F"},
    };
    for (const auto& [name, key] : keys) {
        EXPECT_EQ(Action(name)->shortcut(), QKeySequence(QString::fromLatin1(key))) << name;
    }
}

TEST_F(ChartMenuTest, SavesTheCountsAsCsvWithAPointInEveryLocale) {
    ThrowThreeSixes();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("counts.csv"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool saved = Menu().saveCounts(name);
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(saved) << TakeFailureMessage().toStdString();
    EXPECT_EQ(ReadBytes(name),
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
    ASSERT_NO_FATAL_FAILURE(WriteBytes(name, "the old counts"));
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
    EXPECT_EQ(ReadBytes(name), "the old counts");

    EXPECT_FALSE(Menu().saveCounts(scratch.path())) << "a folder is not a file";
    EXPECT_TRUE(TakeFailureMessage().contains(QDir::toNativeSeparators(scratch.path())));
    EXPECT_TRUE(QFileInfo(scratch.path()).isDir());
}

// The README promises Ctrl+Shift+S, and some platforms (the offscreen one, a plain X server)
// define no Save As key at all.
TEST_F(ChartMenuTest, SaveCountsAsHasTheSaveAsKeyOrCtrlShiftSWhereThePlatformHasNone) {
    const QList<QKeySequence> platformKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    const QList<QKeySequence> keys = Action("saveCountsAs")->shortcuts();
    EXPECT_EQ(keys, platformKeys.isEmpty() ? QList{QKeySequence(QStringLiteral("Ctrl+Shift+S"))}
                                           : platformKeys);
    for (const QKeySequence& save : QKeySequence::keyBindings(QKeySequence::Save)) {
        EXPECT_FALSE(keys.contains(save)) << "the Save key would save under a new name";
    }
    ASSERT_FALSE(keys.isEmpty());

    ShowAndActivate();
    const SeenDialog seen = CancelDialogOpenedBy(
        *window_, [&] { QTest::keySequence(Find("Command1"), keys.constFirst()); });
    EXPECT_EQ(seen.title, "Save Counts As") << "the key does not reach the action";
}

TEST_F(ChartMenuTest, TheDialogsStartInTheFolderOfTheLastSaveThatSucceeded) {
    QTemporaryDir saved;
    QTemporaryDir failed;
    ASSERT_TRUE(Menu().saveCounts(saved.filePath(QStringLiteral("counts.csv"))));
    const QString folder = QDir(saved.path()).absolutePath();
    EXPECT_EQ(StartFolderOf("saveCountsAs"), folder);
    EXPECT_EQ(StartFolderOf("saveChartAs"), folder);

    // A folder that exists, where the dialog could open, but where the save failed.
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(Menu().saveChart(failed.filePath(QStringLiteral("chart.png"))));
    }
    EXPECT_FALSE(TakeFailureMessage().isEmpty());
    EXPECT_EQ(StartFolderOf("saveCountsAs"), folder);
    EXPECT_EQ(StartFolderOf("saveChartAs"), folder);
}

class FailingSave : public ChartMenuTest, public ::testing::WithParamInterface<FailingSaveCase> {};

TEST_P(FailingSave, LeavesTheOldFileAndNoTemporaryOneAndSaysWhy) {
    const FailingSaveCase& c = GetParam();
    window_->show();
    ThrowThreeSixes();
    QTemporaryDir scratch;
    FullFileSystem disk;
    if (c.fullDisk && !disk.mounted()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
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
        saved = c.picture ? Menu().saveChart(name) : Menu().saveCounts(name);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(TakeFailureMessage(),
              QStringLiteral("Could not save \u201c%1\u201d: %2.").arg(name, c.reason));
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(EverythingIn(folder), before) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, FailingSave, ::testing::ValuesIn(testing::kFailingSaves),
                         testing::CaseName{});

// Quoted whole, a path of 4 KB wraps into a box taller than the screen, whose OK button is then
// out of reach, so the box shortens it to half the width of the window's screen: measured on the
// screen the test runs on, whatever its size.
TEST_F(ChartMenuTest, AFailureOverALongPathFitsTheScreenAndKeepsThePathInItsDetails) {
    window_->show();
    QTemporaryDir scratch;
    QString name = scratch.path();
    while (name.size() < 4000) name += QStringLiteral("/a-folder-that-is-not-there");
    name += QStringLiteral("/counts.csv");
    EXPECT_FALSE(Menu().saveCounts(name));
    QMessageBox* box = FailureBox();
    ASSERT_NE(box, nullptr);
    const QRect screen = window_->screen()->availableGeometry();
    // The box sets its own size once shown, and that, not its size hint, is what gets too tall.
    for (const QSize size : {box->size(), box->sizeHint()}) {
        EXPECT_LE(size.width(), screen.width());
        EXPECT_LE(size.height(), screen.height());
    }
    const QString quoted = box->text().section(QChar(0x201c), 1).section(QChar(0x201d), 0, 0);
    EXPECT_LE(box->fontMetrics().horizontalAdvance(quoted), screen.width() / 2)
        << "half the screen";
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Could not save \u201c") + scratch.path()))
        << box->text().toStdString();
    EXPECT_TRUE(
        box->text().endsWith(QStringLiteral("/counts.csv\u201d: No such file or directory.")))
        << box->text().toStdString();
    EXPECT_EQ(
        box->detailedText(),
        QStringLiteral("Could not save \u201c%1\u201d: No such file or directory.").arg(name));
    box->close();
}

// A message box guesses rich text from its text, so a file name with markup in it would show as
// markup (or an image tag would be loaded) rather than as the name the user typed.
TEST_F(ChartMenuTest, AFailureShowsAFileNameWithMarkupAsTyped) {
    QTemporaryDir scratch;
    const QString name = scratch.filePath(QStringLiteral("no-such-folder/<b>bold</b>.csv"));
    EXPECT_FALSE(Menu().saveCounts(name));
    QMessageBox* box = FailureBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->text().contains(QStringLiteral("<b>bold</b>.csv")))
        << box->text().toStdString();
    box->close();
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

// A window of no pixels gives the encoder nothing to encode; saving its empty output would
// replace a picture with a file no viewer opens.
TEST(ChartMenuOverAnyWindow, SavesNoPictureTheEncoderCannotMake) {
    QWidget window;
    window.resize(0, 0);
    auto* menu = new ChartMenu(
        window, {.countsRows = [] { return std::vector<CountsRow>{}; }, .showExact = [](bool) {}});
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("chart.png"));
    WriteBytes(name, "the old picture");
    EXPECT_FALSE(menu->saveChart(name));
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("saveFailure"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("Could not save \u201c%1\u201d: Image is empty.").arg(name));
    EXPECT_EQ(ReadBytes(name), "the old picture");
}

}  // namespace
}  // namespace rollwick
