// SPDX-License-Identifier: MIT
// The window's own event sources: its two timers, and the list of the dice choice box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "support/roll_once.h"
#include "support/window_fixture.h"
#include "ui/main_window.h"

namespace rollwick {
namespace {

using MainWindowTimers = testing::WindowTest;
using MainWindowDiceList = testing::WindowTest;

TEST_F(MainWindowTimers, StartTimersStartsBothAtTheirIntervals) {
    auto* timer1 = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* divideTimer = window_->findChild<QTimer*>(QStringLiteral("DivideTimer"));
    ASSERT_NE(timer1, nullptr);
    ASSERT_NE(divideTimer, nullptr);
    EXPECT_FALSE(timer1->isActive());
    EXPECT_FALSE(divideTimer->isActive());

    window_->startTimers();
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
TEST_F(MainWindowDiceList, PickingTheEntryInForceAgainClearsTheCounts) {
    Open(testing::RollOnceNumbers({1}));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    RollOnce();
    ASSERT_EQ(window_->state().sumCounts[1], 1);

    auto* combo = Find<QComboBox>("cmbDice");
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->currentIndex().data().toString(), QStringLiteral("One Die"));
    QTest::keyClick(list, Qt::Key_Return);

    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(combo->currentText(), QStringLiteral("One Die"));
    EXPECT_EQ(window_->state().sumCounts, decltype(window_->state().sumCounts){});
}

}  // namespace
}  // namespace rollwick
