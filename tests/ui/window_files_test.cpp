// SPDX-License-Identifier: MIT
// The Rollwick file through the window: a run saved at any moment and opened in another window
// throws on exactly as the run left open, with its second windows and its chart as they were; a
// die saved alone starts a run of its own; a bad file changes nothing; the lock of a mystery die
// holds until its password is given; a run is kept only while it has throws, and the last run
// kept is carried on; a dropped file is opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>

#include "sim/weights_lock.h"
#include "stats/statistics.h"
#include "support/case_name.h"
#include "support/charts_module_file.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/window_fixture.h"
#include "ui/chart_menu.h"
#include "ui/following_window.h"
#include "ui/password_dialog.h"
#include "ui/run_keeper.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::Find;
using testing::OpenSeededWindow;
using testing::ReadBytes;
using testing::ScopedVariable;
using testing::WriteBytes;

constexpr std::uint64_t kSavedSeed = 20'270'102;
constexpr std::uint64_t kOtherSeed = 77;

ChartMenu& MenuOf(const MainWindow& window) {
    return *window.findChild<ChartMenu*>();
}

void ClickOn(const MainWindow& window, const char* name) {
    QTest::mouseClick(Find<QPushButton>(window, QLatin1String(name)), Qt::LeftButton);
}

/// A left press and release on the control `name`, as a click of the mouse.
void PressOn(const MainWindow& window, const char* name) {
    QWidget* control = Find(window, QLatin1String(name));
    QTest::mousePress(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
}

void Ticks(MainWindow& window, int ticks) {
    for (int t = 0; t < ticks; ++t) window.timer1Tick();
}

void Trigger(const MainWindow& window, const char* action) {
    window.findChild<QAction*>(QLatin1String(action))->trigger();
}

/// The window's visible warning `name`, if there is one.
QMessageBox* VisibleBox(const MainWindow& window, const char* name) {
    for (auto* box : window.findChildren<QMessageBox*>(QLatin1String(name))) {
        if (box->isVisible()) return box;
    }
    return nullptr;
}

/// The password dialog the window has open, if any.
PasswordDialog* OpenDialog(const MainWindow& window) {
    for (auto* dialog : window.findChildren<PasswordDialog*>()) {
        if (dialog->isVisible()) return dialog;
    }
    return nullptr;
}

/// Types `password` into every field of the window's open password dialog and accepts it.
void AnswerPassword(const MainWindow& window, const QString& password) {
    PasswordDialog* dialog = OpenDialog(window);
    ASSERT_NE(dialog, nullptr) << "no password dialog is open";
    for (auto* field : dialog->findChildren<QLineEdit*>()) field->setText(password);
    dialog->accept();
}

/// A test with a folder of its own, where the last run is kept too.
class WindowFilesTest : public ::testing::Test {
  protected:
    QString File(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    /// The counts as Save Counts As… writes them.
    QByteArray CountsOf(const MainWindow& window, const char* name) const {
        EXPECT_TRUE(MenuOf(window).saveCounts(File(name)));
        return ReadBytes(File(name));
    }
    /// Saves the run of `window` as Save Run As… does, and opens it in a new window whose own
    /// run had another seed.
    std::unique_ptr<MainWindow> SavedAndOpened(const MainWindow& window, RollwickFileKind kind) {
        EXPECT_TRUE(MenuOf(window).saveFile(File("saved.rollwick"), kind));
        auto opened = OpenSeededWindow(kOtherSeed);
        EXPECT_TRUE(opened->openFile(File("saved.rollwick")));
        return opened;
    }

    QTemporaryDir folder_;
    ScopedVariable stateHome_{"XDG_STATE_HOME",
                              folder_.filePath(QStringLiteral("state")).toLocal8Bit()};
};

/// The captions and pictures of `controls`, without the bars: a file holds the counts and the
/// scale, from which the bars are formed again, to the pixel but not to the last bit of a twip.
Controls CaptionsOf(Controls controls) {
    controls.shpBar = {};
    return controls;
}

/// The window as it is drawn now.
QImage Drawn(MainWindow& window) {
    window.show();
    return window.grab().toImage();
}

/// A moment a run is saved at: how it got there, and what is done to it after.
struct MomentCase {
    const char* name;
    void (*before)(MainWindow&);
    void (*after)(MainWindow&);
};

void ThreeRollOnce(MainWindow& window) {
    for (int roll = 0; roll < 3; ++roll) {
        ClickOn(window, "Command1");
        Ticks(window, kRollOnceFrames);
    }
}

void KeepRollingPartWay(MainWindow& window) {
    ClickOn(window, "Command2");
    Ticks(window, 23);  // part way through the frames of a throw
}

void FlatOutBetweenBursts(MainWindow& window) {
    ClickOn(window, "Command2");
    ClickOn(window, "Command2");
    Ticks(window, 3 * kFlatOutPause + 2);
}

void LoadedTwoDiceFlatOut(MainWindow& window) {
    Find<QComboBox>(window, QStringLiteral("cmbDice"))->setCurrentIndex(1);
    for (int press = 0; press < 3; ++press) PressOn(window, "btnProbs(5)");
    PressOn(window, "imgSmall(0)");
    FlatOutBetweenBursts(window);
}

void HalfWayToTheStop(MainWindow& window) {
    Trigger(window, "stopAfter100000");
    FlatOutBetweenBursts(window);
}

void FlatOutOn(MainWindow& window) {
    Ticks(window, 8 * kFlatOutPause + 1);
}

void KeepRollingOn(MainWindow& window) {
    Ticks(window, 40);
    ClickOn(window, "Command2");  // flat out
    Ticks(window, 2 * kFlatOutPause);
}

class RunCarriedOn : public WindowFilesTest, public ::testing::WithParamInterface<MomentCase> {};

// Opened in a window that had another run, the saved run shows the counts, statistics, bars and
// scale it was saved with, and throws on exactly as the run left open: the same Save Counts As
// bytes, the same chart. A file that missed a generator's state, the animation's countdown or
// the record would throw other numbers, pause at other ticks or draw other bars.
TEST_P(RunCarriedOn, ThrowsOnAsTheRunLeftOpen) {
    const MomentCase& c = GetParam();
    auto left = OpenSeededWindow(kSavedSeed);
    c.before(*left);
    ASSERT_GT(ThrowCount(left->state().sumCounts), 0) << "the moment has throws to carry on";
    auto opened = SavedAndOpened(*left, RollwickFileKind::Run);
    EXPECT_EQ(CaptionsOf(opened->state().controls), CaptionsOf(left->state().controls));
    EXPECT_EQ(Drawn(*opened), Drawn(*left)) << "the bars, the scale and every caption";
    EXPECT_EQ(opened->state().sumCounts, left->state().sumCounts);
    EXPECT_EQ(opened->state().barStep, left->state().barStep);
    EXPECT_EQ(CountsOf(*opened, "opened.csv"), CountsOf(*left, "left.csv"));
    c.after(*left);
    c.after(*opened);
    EXPECT_GT(ThrowCount(left->state().sumCounts), ThrowCount(opened->state().sumCounts) / 2);
    EXPECT_EQ(CountsOf(*opened, "opened_on.csv"), CountsOf(*left, "left_on.csv"));
    EXPECT_EQ(CaptionsOf(opened->state().controls), CaptionsOf(left->state().controls));
    EXPECT_EQ(Drawn(*opened), Drawn(*left));
    EXPECT_EQ(opened->state().record.points.size(), left->state().record.points.size());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RunCarriedOn,
    ::testing::Values(MomentCase{"at_rest_after_roll_once", ThreeRollOnce, ThreeRollOnce},
                      MomentCase{"keep_rolling_mid_animation", KeepRollingPartWay, KeepRollingOn},
                      MomentCase{"flat_out_between_bursts", FlatOutBetweenBursts, FlatOutOn},
                      MomentCase{"loaded_two_dice_flat_out", LoadedTwoDiceFlatOut, FlatOutOn},
                      MomentCase{"half_way_to_stop_after", HalfWayToTheStop, FlatOutOn}),
    CaseName());

// The second windows open when the file is opened follow it at once, to the same table as those
// of the run that was saved at rest: none is left drawing the run or the dice it had before.
TEST_F(WindowFilesTest, OpenSecondWindowsShowTheOpenedRun) {
    auto left = OpenSeededWindow(kSavedSeed);
    auto opened = OpenSeededWindow(kOtherSeed);
    for (MainWindow* window : {left.get(), opened.get()}) {
        window->setChartsModule(testing::kModule);
        Trigger(*window, "showConvergence");
        Trigger(*window, "showFaceTallies");
    }
    ThreeRollOnce(*opened);  // what the opened window's second windows showed before
    LoadedTwoDiceFlatOut(*left);
    // At rest, where a second window shows the run exactly rather than at its pace.
    ClickOn(*left, "Command2");
    ASSERT_TRUE(MenuOf(*left).saveFile(File("saved.rollwick"), RollwickFileKind::Run));
    ASSERT_TRUE(opened->openFile(File("saved.rollwick")));
    for (const char* name : {"convergenceWindow", "facesWindow"}) {
        auto* shown = opened->findChild<FollowingWindow*>(QLatin1String(name));
        auto* saved = left->findChild<FollowingWindow*>(QLatin1String(name));
        ASSERT_TRUE(shown && saved) << name;
        ASSERT_TRUE(shown->saveTable(File("shown.csv")));
        ASSERT_TRUE(saved->saveTable(File("saved.csv")));
        EXPECT_EQ(ReadBytes(File("shown.csv")), ReadBytes(File("saved.csv"))) << name;
    }
}

// Save Die As… keeps the setting-up alone: opened, the die throws as it was loaded and labelled,
// in a run of its own with no throws yet.
TEST_F(WindowFilesTest, ADieOpensWithItsSettingUpAndNoThrows) {
    auto left = OpenSeededWindow(kSavedSeed);
    LoadedTwoDiceFlatOut(*left);
    auto opened = SavedAndOpened(*left, RollwickFileKind::Die);
    const DiceState& die = opened->state();
    EXPECT_EQ(ThrowCount(die.sumCounts), 0);
    EXPECT_EQ(die.diceCount, left->state().diceCount);
    EXPECT_EQ(die.faceWeights, left->state().faceWeights);
    EXPECT_EQ(die.faceLabels, left->state().faceLabels);
    EXPECT_EQ(die.controls.btnProbs, left->state().controls.btnProbs);
    EXPECT_EQ(Find<QComboBox>(*opened, QStringLiteral("cmbDice"))->currentText(),
              QStringLiteral("Two Dice"));
}

// A file that cannot be read is named, with what is wrong, in one warning, and the window, its
// run and its chart are as they were: throwing on gives the same counts as if nothing had been
// tried.
TEST_F(WindowFilesTest, ABadFileIsNamedAndChangesNothing) {
    auto window = OpenSeededWindow(kSavedSeed);
    auto untried = OpenSeededWindow(kSavedSeed);
    FlatOutBetweenBursts(*window);
    FlatOutBetweenBursts(*untried);
    window->show();
    const QImage before = window->grab().toImage();
    const DiceState was = window->state();
    WriteBytes(File("broken.rollwick"), "{\"kind\": \"run\", \"version\": 1, \"dice\": ");
    EXPECT_FALSE(window->openFile(File("broken.rollwick")));
    QMessageBox* box = VisibleBox(*window, "openFailure");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("broken.rollwick")))
        << box->text().toStdString();
    const QString said = box->text();
    EXPECT_TRUE(said.endsWith(u'.') && !said.contains(QStringLiteral(". ")) &&
                !said.contains(u'\n'))
        << "one sentence: " << said.toStdString();
    box->close();
    EXPECT_EQ(window->state().controls, was.controls);
    EXPECT_EQ(window->state().sumCounts, was.sumCounts);
    EXPECT_EQ(window->state().runNumber, was.runNumber);
    EXPECT_EQ(window->grab().toImage(), before);
    FlatOutOn(*window);
    FlatOutOn(*untried);
    EXPECT_EQ(CountsOf(*window, "tried.csv"), CountsOf(*untried, "untried.csv"));
}

const QString kPassword = QStringLiteral("the loaded face");

/// A window whose six is loaded and hidden, locked with kPassword through the menu.
std::unique_ptr<MainWindow> LockedDie() {
    auto window = OpenSeededWindow(kSavedSeed);
    for (int press = 0; press < 4; ++press) PressOn(*window, "btnProbs(5)");
    Trigger(*window, "hideTheWeights");
    Trigger(*window, "lockWithPassword");
    AnswerPassword(*window, kPassword);
    return window;
}

// Lock with a Password… can be chosen only while the weights are hidden and not yet locked, and
// says why otherwise; it locks the die in the window too.
TEST_F(WindowFilesTest, LockingNeedsHiddenWeights) {
    auto window = OpenSeededWindow(kSavedSeed);
    QAction* lock = window->findChild<QAction*>(QStringLiteral("lockWithPassword"));
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_FALSE(lock->toolTip().isEmpty());
    Trigger(*window, "hideTheWeights");
    EXPECT_TRUE(lock->isEnabled());
    Trigger(*window, "lockWithPassword");
    AnswerPassword(*window, kPassword);
    EXPECT_TRUE(WeightsLocked(window->state()));
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_FALSE(lock->toolTip().isEmpty());
}

// A die opened from a locked file shows "p(k) = ?", cannot be shown without the password, takes
// no weight press, and is saved locked again; a wrong password changes nothing, and the right
// one shows the weights the die was loaded with.
TEST_F(WindowFilesTest, ALockedDieHoldsUntilItsPasswordIsGiven) {
    auto teacher = LockedDie();
    auto student = SavedAndOpened(*teacher, RollwickFileKind::Die);
    ASSERT_TRUE(WeightsLocked(student->state()));
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_EQ(student->state().controls.btnProbs[k], "p(" + std::to_string(k + 1) + ") = ?");
    }
    const auto weights = student->state().faceWeights;
    PressOn(*student, "btnProbs(0)");
    EXPECT_EQ(student->state().faceWeights, weights);

    QAction* hide = student->findChild<QAction*>(QStringLiteral("hideTheWeights"));
    hide->trigger();
    EXPECT_TRUE(hide->isChecked()) << "the entry stays as the die is until the password is given";
    AnswerPassword(*student, QStringLiteral("a guess"));
    ASSERT_NE(OpenDialog(*student), nullptr) << "a wrong password is refused";
    EXPECT_TRUE(student->state().weightsHidden);
    EXPECT_TRUE(WeightsLocked(student->state()));

    ASSERT_TRUE(MenuOf(*student).saveFile(File("again.rollwick"), RollwickFileKind::Die));
    auto again = OpenSeededWindow(kOtherSeed);
    ASSERT_TRUE(again->openFile(File("again.rollwick")));
    EXPECT_TRUE(WeightsLocked(again->state())) << "a locked die is saved locked";

    AnswerPassword(*student, kPassword);
    EXPECT_EQ(OpenDialog(*student), nullptr);
    EXPECT_FALSE(student->state().weightsHidden);
    EXPECT_FALSE(WeightsLocked(student->state()));
    EXPECT_FALSE(hide->isChecked());
    EXPECT_EQ(student->state().faceWeights, teacher->state().faceWeights);
    EXPECT_NE(student->state().controls.btnProbs[5], "p(6) = ?");
}

// Carry On the Last Run can be chosen only once a run is kept, and says why before; it opens the
// kept run, which throws on as the run that was kept. A window opened while a run is kept asks
// nothing.
TEST_F(WindowFilesTest, CarryOnTheLastRunOpensTheKeptRun) {
    auto kept = OpenSeededWindow(kSavedSeed);
    QAction* carryOn = kept->findChild<QAction*>(QStringLiteral("carryOnTheLastRun"));
    MenuOf(*kept).showLastRunKept();
    EXPECT_FALSE(carryOn->isEnabled());
    const QString whyNot = carryOn->toolTip();
    EXPECT_NE(whyNot, carryOn->text()) << "a tooltip of its own says why it cannot be chosen";
    FlatOutBetweenBursts(*kept);
    ASSERT_TRUE(kept->findChild<RunKeeper*>()->keep());

    auto later = OpenSeededWindow(kOtherSeed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing is asked at start-up";
    QAction* laterCarryOn = later->findChild<QAction*>(QStringLiteral("carryOnTheLastRun"));
    MenuOf(*later).showLastRunKept();
    ASSERT_TRUE(laterCarryOn->isEnabled());
    EXPECT_NE(laterCarryOn->toolTip(), whyNot);
    laterCarryOn->trigger();
    EXPECT_EQ(later->state().sumCounts, kept->state().sumCounts);
    FlatOutOn(*kept);
    FlatOutOn(*later);
    EXPECT_EQ(CountsOf(*later, "later.csv"), CountsOf(*kept, "kept.csv"));
}

// The window keeps its run only while the run has throws: before the first, and after a reset,
// the run kept before stays for Carry On the Last Run. What is kept is the whole run, its throws
// among it, not the die alone.
TEST_F(WindowFilesTest, TheWindowKeepsItsRunOnlyWhileItHasThrows) {
    auto window = OpenSeededWindow(kSavedSeed);
    RunKeeper* keeper = window->findChild<RunKeeper*>();
    EXPECT_FALSE(keeper->keep());
    EXPECT_FALSE(QFileInfo::exists(KeptRunFile())) << "a run without throws is not kept";
    ThreeRollOnce(*window);
    ASSERT_TRUE(keeper->keep());
    const QByteArray kept = ReadBytes(KeptRunFile());
    ClickOn(*window, "Command3");
    ASSERT_EQ(ThrowCount(window->state().sumCounts), 0) << "Reset starts a run without throws";
    EXPECT_FALSE(keeper->keep());
    EXPECT_EQ(ReadBytes(KeptRunFile()), kept) << "a reset leaves the run kept before";
    auto carried = OpenSeededWindow(kOtherSeed);
    ASSERT_TRUE(carried->openFile(KeptRunFile()));
    EXPECT_EQ(ThrowCount(carried->state().sumCounts), 3);
}

/// Drags `urls` over `window` and drops them; returns whether the drag was accepted.
bool DragAndDrop(MainWindow& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(400, 400);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return true;
}

// One file dropped on the window is opened; two at once, or something that is not a local file,
// are not taken.
TEST_F(WindowFilesTest, AFileDroppedOnTheWindowIsOpened) {
    auto left = OpenSeededWindow(kSavedSeed);
    FlatOutBetweenBursts(*left);
    ASSERT_TRUE(MenuOf(*left).saveFile(File("dropped.rollwick"), RollwickFileKind::Run));
    auto window = OpenSeededWindow(kOtherSeed);
    const QUrl dropped = QUrl::fromLocalFile(File("dropped.rollwick"));
    EXPECT_FALSE(DragAndDrop(*window, {dropped, dropped}));
    EXPECT_FALSE(DragAndDrop(*window, {QUrl(QStringLiteral("https://example.org/a.rollwick"))}));
    EXPECT_EQ(ThrowCount(window->state().sumCounts), 0);
    EXPECT_TRUE(DragAndDrop(*window, {dropped}));
    EXPECT_EQ(window->state().sumCounts, left->state().sumCounts);
}

}  // namespace
}  // namespace rollwick
