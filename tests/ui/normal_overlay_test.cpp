// SPDX-License-Identifier: MIT
// The normal approximation in the window: the shape of the sum in the chart's words, only while
// the curve is shown (when it shows: tests/ui/overlays_test.cpp), and the curve repainted where
// it changes and nowhere else.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "readouts/normal_curve.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"

namespace rollwick {
namespace {

class NormalOverlay : public testing::ThreeSixesTest {
  protected:
    QString Description() const { return Find("chart")->accessibleDescription(); }
};

TEST_F(NormalOverlay, TheShapeJoinsTheDescriptionOnlyWhileTheCurveIsShown) {
    ThrowThreeSixes();
    const QString before = Description();
    ASSERT_FALSE(before.contains("skewness"));
    Action("showNormalApproximation")->trigger();
    EXPECT_EQ(Description(),
              before +
                  " Exact skewness of the sum: 0; excess kurtosis: -1.2686 (both 0 for a "
                  "normal distribution).");
    Action("showNormalApproximation")->trigger();
    EXPECT_EQ(Description(), before);
}

// The fault guarded against: a piece of the curve that moved but was not repainted, left as a
// stale stroke beside the new one. What was painted part by part must equal a full redraw.
TEST_F(NormalOverlay, PaintingOnlyWhatChangedLeavesTheWholeWindowRight) {
    Open(testing::RollOnceNumbers({6}, 17));
    ShowAndActivate();
    Action("showNormalApproximation")->trigger();
    const auto painted = [this] {
        QTest::qWait(50);
        return window_->screen()
            ->grabWindow(window_->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto whole = [this] {
        return window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int t = 1; t <= 17; ++t) {
        RollOnce();
        if (t <= 3 || t >= 15) {
            EXPECT_EQ(painted(), whole()) << "after throw " << t;
        }
    }
    Click("Command3");
    EXPECT_EQ(painted(), whole()) << "after the reset";
}

TEST_F(NormalOverlay, AnIdleTickRepaintsNothing) {
    ShowAndActivate();
    Action("showNormalApproximation")->trigger();
    ThrowThreeSixes();
    QTest::qWait(100);
    testing::PaintCounter paints;
    window_->timer1Tick();
    QTest::qWait(100);
    EXPECT_EQ(paints.count, 0);
}

}  // namespace
}  // namespace rollwick
