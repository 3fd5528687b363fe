// SPDX-License-Identifier: MIT
// What every second window has of its frame: it opens wholly on the screen, once, and stays
// where the user leaves it, at every step of the zoom; at its smallest and at its opening size
// every text reads whole.
#include "ui/second_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/second_window_kinds.h"
#include "support/window_fixture.h"
#include "ui/viewing.h"

namespace rollwick {
namespace {

using testing::CaseName;

class SecondWindowTest : public testing::WindowTest,
                         public ::testing::WithParamInterface<testing::WindowCase> {
  protected:
    SecondWindow& Made() {
        SecondWindow* window = GetParam().made(*window_);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
};

// Placed once, as it is first shown: moved by the user, hidden and shown again, it opens where
// the user left it.
TEST_P(SecondWindowTest, StaysWhereTheUserLeftItWhenShownAgain) {
    ShowAndActivate();
    SecondWindow& window = Made();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    const QPoint left = available.topLeft() + QPoint(41, 17);
    ASSERT_NE(window.pos(), left);
    window.move(left);
    QApplication::processEvents();
    window.hide();
    QApplication::processEvents();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), left);
}

// Every text reads whole at the window's smallest size and at the size it opens with, and the
// smallest size fits a laptop's 1366 x 768 screen, as it fits the tests' 800 x 800 one.
TEST_P(SecondWindowTest, EveryTextReadsWholeAtItsSmallestAndOpeningSizes) {
    SecondWindow& window = Made();
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
    EXPECT_LE(window.minimumWidth(), 800);
    EXPECT_LE(window.minimumHeight(), 700);
    const QSize opening = window.size();
    for (const QSize size : {GetParam().minimum, opening}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_FALSE(testing::ChartTexts(window).isEmpty());
        EXPECT_EQ(testing::CutShort(window), "") << "at " << size.width() << " x " << size.height();
    }
}

// Zoomed in step by step on the tests' 800 x 800 screen, too small for the greater steps, the
// window grows no larger than the screen's available area and stays wholly on it, never smaller
// than its least size, which is no larger than that area either; back at Actual Size, it is
// as large as before.
TEST_P(SecondWindowTest, StaysWhollyOnTheScreenAtEveryStep) {
    ShowAndActivate();
    SecondWindow& window = Made();
    const QRect available = window.screen()->availableGeometry();
    const QSize actual = window.size();
    for (const int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        window.view(Viewing{.zoomPercent = percent});
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().width() << " x " << window.frameGeometry().height();
        EXPECT_GE(window.width(), window.minimumWidth());
        EXPECT_GE(window.height(), window.minimumHeight());
    }
    EXPECT_GT(window.minimumWidth(), GetParam().minimum.width()) << "the least size grew";
    window.view(Viewing{});
    QApplication::processEvents();
    EXPECT_EQ(window.size(), actual);
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
}

// Viewed at Actual Size, the window looks exactly as it did before any zoom was given it.
TEST_P(SecondWindowTest, LooksTheSameAtActualSize) {
    SecondWindow& window = Made();
    QApplication::processEvents();
    const QImage before = window.grab().toImage();
    window.view(Viewing{});
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().toImage() == before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SecondWindowTest, ::testing::ValuesIn(testing::kEveryKind),
                         CaseName());

}  // namespace
}  // namespace rollwick
