// SPDX-License-Identifier: MIT
// How the chart paints its bars and expected-count marks: marks over the bars, and only the
// places that changed.
#include "ui/chart_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>

#include "support/roll_once.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

class ChartPainting : public testing::ThreeSixesTest {
  protected:
    void ToggleExact() const { Action("showExactDistribution")->trigger(); }
};

// The fault guarded against: marks painted before the bars, so that a bar taller than its
// expected count hides its mark.
TEST_F(ChartPainting, MarksLieOverTheBarsTheyCross) {
    window_->show();
    ToggleExact();
    ThrowThreeSixes();
    // Bar 6 of one die stands 3 * 336 twips above the x axis at 9120, from 720 + 53u to
    // 720 + 60u twips with u = 6960 / 63; its expected count of half a throw puts the mark at
    // y = 596.8 +- 1 pixel, inside the bar.
    const double u = 6960.0 / 63;
    const int x = static_cast<int>((720 + 56.5 * u) / 15);
    const QImage image = window_->grab().toImage();
    ASSERT_EQ(image.pixelColor(x, 590), kBarColour) << "the bar reaches above the mark";
    ASSERT_EQ(image.pixelColor(x, 603), kBarColour) << "the bar reaches below the mark";
    EXPECT_EQ(image.pixelColor(x, 596), kExpectedMarkColour);
    EXPECT_EQ(image.pixelColor(x, 597), kExpectedMarkColour);
}

TEST_F(ChartPainting, MarksRepaintOnlyWhenTheyChange) {
    ShowAndActivate();
    ToggleExact();
    ThrowThreeSixes();
    QTest::qWait(100);  // let every paint asked for so far finish
    {
        testing::PaintCounter paints;
        window_->timer1Tick();  // idle
        QTest::qWait(100);
        EXPECT_EQ(paints.count, 0);
    }
    testing::PaintCounter paints;
    ToggleExact();  // off again
    QTest::qWait(100);
    EXPECT_GT(paints.count, 0);
}

// What the window last painted, part by part, must be what a full redraw gives: a place that
// changed but was not repainted shows up as a difference.
TEST_F(ChartPainting, PaintingOnlyWhatChangedLeavesTheWholeWindowRight) {
    Open(testing::RollOnceNumbers({6}, 17));
    ShowAndActivate();
    ToggleExact();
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
        RollOnce();
        if (t <= 2 || t >= 15) {
            EXPECT_EQ(painted(), whole()) << "after throw " << t;
        }
    }
    ASSERT_LT(window_->state().barStep, kFirstBarStep) << "the chart was rescaled";
    Click("Command3");
    EXPECT_EQ(painted(), whole()) << "after the reset";
}

}  // namespace
}  // namespace rollwick
