// SPDX-License-Identifier: MIT
// The window's own event sources: its two timers, and the list of the dice choice box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>

#include "support/scripted_source.h"
#include "support/window_fixture.h"
#include "ui/main_window.h"

namespace rollwick {
namespace {

/// A window at start-up that draws only the given numbers.
std::unique_ptr<MainWindow> OpenWindow(std::initializer_list<double> numbers = {}) {
    return std::make_unique<MainWindow>(testing::Pictures(),
                                        std::make_unique<testing::ScriptedSource>(numbers));
}

TEST(MainWindowTimers, StartTimersStartsBothAtTheirIntervals) {
    const auto window = OpenWindow();
    auto* timer1 = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* divideTimer = window->findChild<QTimer*>(QStringLiteral("DivideTimer"));
    ASSERT_NE(timer1, nullptr);
    ASSERT_NE(divideTimer, nullptr);
    EXPECT_FALSE(timer1->isActive());
    EXPECT_FALSE(divideTimer->isActive());

    window->startTimers();
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 20);
    // A coarse timer may fire up to 5% early or late, which would change the pace of the throws.
    EXPECT_EQ(timer1->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(divideTimer->isActive());
    EXPECT_EQ(divideTimer->interval(), 2000);
}

// Picking the entry in force once more from the list leaves the text as it was, so only the
// list's activation tells the window; the fault guarded against is a window that listens to
// changes of the text alone and keeps the old counts.
TEST(MainWindowDiceList, PickingTheEntryInForceAgainClearsTheCounts) {
    // Roll Once with one die: nine frames draw a number each for the one big die, and the ninth
    // tick then throws with 0.0, face 1.
    const auto window = OpenWindow({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    for (int tick = 0; tick < 9; ++tick) window->timer1Tick();
    ASSERT_EQ(window->state().sumCounts[1], 1);

    auto* combo = window->findChild<QComboBox*>(QStringLiteral("cmbDice"));
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->currentIndex().data().toString(), QStringLiteral("One Die"));
    QTest::keyClick(list, Qt::Key_Return);

    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(combo->currentText(), QStringLiteral("One Die"));
    EXPECT_EQ(window->state().sumCounts, decltype(window->state().sumCounts){});
}

}  // namespace
}  // namespace rollwick
