// SPDX-License-Identifier: MIT
// How the chart paints its bars and expected-count marks: marks over the bars, and only the
// places that changed.
#include "ui/chart_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>

#include "support/case_name.h"
#include "support/roll_once.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

class ChartPainting : public testing::ThreeSixesTest {
  protected:
    void ToggleExact() const { Action("showExactDistribution")->trigger(); }
    /// What the window has painted so far, part by part, once the paints asked for are done.
    QImage Painted() const {
        QTest::qWait(50);
        return window_->screen()
            ->grabWindow(window_->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    /// The window painted whole, afresh.
    QImage Whole() const { return window_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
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
    const int x = static_cast<int>((kAxisLeft + 56.5 * u) / 15);
    const QImage image = window_->grab().toImage();
    ASSERT_EQ(image.pixelColor(x, 590), kTodaysColours.bar) << "the bar reaches above the mark";
    ASSERT_EQ(image.pixelColor(x, 603), kTodaysColours.bar) << "the bar reaches below the mark";
    EXPECT_EQ(image.pixelColor(x, 596), kTodaysColours.expected);
    EXPECT_EQ(image.pixelColor(x, 597), kTodaysColours.expected);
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
    // The sixteenth six takes its bar above the y axis, and every bar shrinks to the new scale.
    for (int t = 1; t <= 17; ++t) {
        RollOnce();
        if (t <= 2 || t >= 15) {
            EXPECT_EQ(Painted(), Whole()) << "after throw " << t;
        }
    }
    ASSERT_LT(window_->state().barStep, kFirstBarStep) << "the chart was rescaled";
    Click("Command3");
    EXPECT_EQ(Painted(), Whole()) << "after the reset";
}

// Eight throws of a one and eight of a two, then all the weight on face 6: the sixteen throws
// expect sixteen sixes, 16 * 336 twips above the x axis, beyond the top of the y axis that the
// bars of eight reach only halfway.
class OffScaleMark : public ChartPainting {
  protected:
    void SetUp() override {
        std::vector<double> numbers = testing::RollOnceNumbers({1}, 8);
        const std::vector<double> twos = testing::RollOnceNumbers({2}, 8);
        numbers.insert(numbers.end(), twos.begin(), twos.end());
        Open(numbers);
    }
    void ThrowThenPutAllWeightOnSix() const {
        ToggleExact();
        RollOnce(16);
        ASSERT_EQ(window_->state().barStep, kFirstBarStep) << "the bars were rescaled";
        for (int k = 0; k < 5; ++k) Press(testing::Name("btnProbs", k), Qt::RightButton);
        ASSERT_EQ(Caption("btnProbs(5)"), "p(6) = 1");
    }
    // The mark of sum 6 spans 720 + 50u to 720 + 60u twips, u = 6960 / 63: pixels 416.3 to
    // 489.9, its middle at 453; the top of the y axis is at 4080 twips, pixel 272.
    static constexpr int kMiddle = 453;
    static constexpr int kTop = 272;
};

// The fault guarded against: a mark above the top of the chart left out, as if nothing at all
// were expected of its sum.
TEST_F(OffScaleMark, StandsAtTheTopWithAnArrowheadPointingUp) {
    window_->show();
    ThrowThenPutAllWeightOnSix();
    const QImage image = Whole();
    EXPECT_EQ(image.pixelColor(kMiddle, kTop), kTodaysColours.expected) << "the mark itself";
    EXPECT_EQ(image.pixelColor(430, kTop), kTodaysColours.expected) << "the mark's whole width";
    // The arrowhead stands 8 pixels high on the mark's top edge at 271 and is 8 wide there.
    EXPECT_EQ(image.pixelColor(kMiddle, kTop - 4), kTodaysColours.expected) << "the arrowhead";
    EXPECT_NE(image.pixelColor(kMiddle - 10, kTop - 4), kTodaysColours.expected) << "beside it";
    EXPECT_NE(image.pixelColor(kMiddle, kTop - 11), kTodaysColours.expected) << "above its tip";

    // Half the weight back on face 1: eight sixes expected, within the scale, with no arrow.
    Press(testing::Name("btnProbs", 0), Qt::LeftButton);
    const QImage inScale = Whole();
    constexpr int kEight = static_cast<int>((kAxisBottom - 8 * kFirstBarStep) / 15);
    EXPECT_EQ(inScale.pixelColor(kMiddle, kEight), kTodaysColours.expected);
    EXPECT_NE(inScale.pixelColor(kMiddle, kEight - 4), kTodaysColours.expected) << "an arrowhead";
    EXPECT_NE(inScale.pixelColor(kMiddle, kTop - 4), kTodaysColours.expected) << "the old one";
}

TEST_F(OffScaleMark, ItsArrowheadIsRepaintedWhenItComesAndGoes) {
    ShowAndActivate();
    ThrowThenPutAllWeightOnSix();
    EXPECT_EQ(Painted(), Whole()) << "once off the scale";
    Press(testing::Name("btnProbs", 0), Qt::LeftButton);
    EXPECT_EQ(Painted(), Whole()) << "back within the scale";
}

/// A tip's place in twips (15 to a pixel) and the whole pixels it covers.
struct PixelsCase {
    const char* name;
    TipPlace place;
    QRect pixels;
};

class TipPixels : public ::testing::TestWithParam<PixelsCase> {};

// A pixel is the place's when the place holds its middle: edges on whole pixels keep the left
// and top pixel and leave the right and bottom one to the neighbour; edges within a pixel give
// it to the side that holds its middle.
TEST_P(TipPixels, AreThoseWhoseMiddlesThePlaceHolds) {
    EXPECT_EQ(PixelsOf(GetParam().place, 1.0), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TipPixels,
    ::testing::Values(
        PixelsCase{"OnWholePixels", {2, 150, 300, 150, 450}, QRect(10, 20, 10, 30)},
        PixelsCase{"EdgesBeforeTheMiddles", {2, 156, 306, 150, 450}, QRect(10, 20, 10, 30)},
        PixelsCase{"EdgesOnTheMiddles", {2, 157.5, 307.5, 150, 450}, QRect(10, 20, 10, 30)},
        PixelsCase{"EdgesPastTheMiddles", {2, 159, 309, 150, 450}, QRect(11, 21, 10, 30)},
        PixelsCase{
            "NarrowerThanAPixelAndHoldingNoMiddle", {2, 159, 300, 6, 450}, QRect(11, 20, 0, 30)}),
    testing::CaseName());

// Two places that meet share no pixel and leave none out between them.
TEST(TipPixels, OfNeighboursMeetWithoutSharingAPixel) {
    for (const double edge : {300.0, 303.0, 307.5, 309.0, 311.25}) {
        const QRect left = PixelsOf({2, 150, 300, edge - 150, 450}, 1.0);
        const QRect right = PixelsOf({3, edge, 300, 150, 450}, 1.0);
        EXPECT_EQ(left.right() + 1, right.left()) << "edge at " << edge << " twips";
    }
}

}  // namespace
}  // namespace rollwick
