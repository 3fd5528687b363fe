// SPDX-License-Identifier: MIT
// The main window in Projector Colours: black text on white, its chart in the projector's
// colours while they are on, and turned off again the very window it was before, to the pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "support/case_name.h"
#include "support/window_fixture.h"
#include "ui/colours.h"
#include "ui/main_window.h"

namespace rollwick {
namespace {

constexpr Viewing kProjector{.projectorColours = true};

/// A window after three sixes, with the exact distribution's marks and the normal curve shown,
/// so that every colour of its chart is drawn.
class WindowColoursTest : public testing::ThreeSixesTest {
  protected:
    void SetUp() override {
        ThreeSixesTest::SetUp();
        ThrowThreeSixes();
        Action("showExactDistribution")->trigger();
        Action("showNormalApproximation")->trigger();
    }
    QImage Grab() const { return window_->grab().toImage(); }
    int Pixels(const QColor& colour) const { return testing::PixelsOfColour(*window_, colour); }
};

TEST_F(WindowColoursTest, IsTheSameToThePixelOnceProjectorColoursAreOffAgain) {
    const QImage fresh = Grab();
    window_->view(kProjector);
    const QImage projector = Grab();
    window_->view({});
    EXPECT_EQ(Grab(), fresh);
    EXPECT_NE(projector, fresh);
}

// A window that was never turned on: every role the platform gives is the platform's again.
TEST_F(WindowColoursTest, LeavesThePlatformsTextOnceOffAgain) {
    window_->view(kProjector);
    window_->view({});
    const QPalette platform = QApplication::palette(window_.get());
    EXPECT_EQ(window_->palette().color(QPalette::WindowText), platform.color(QPalette::WindowText));
    EXPECT_EQ(window_->palette().color(QPalette::Window), kTodaysColours.windowBackground);
}

TEST_F(WindowColoursTest, DrawsBlackTextOnWhiteWhileOn) {
    window_->view(kProjector);
    EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(Qt::white));
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black))
            << label->objectName().toStdString();
    }
    const QImage image = Grab();
    // Left of the y axis, on the axis, and left of the statistics below the big dice.
    EXPECT_EQ(image.pixelColor(36, 450), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(48, 450), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 120), QColor(Qt::white));
}

struct ChartColourCase {
    const char* name;
    QColor Colours::*role;
};

class ChartColours : public WindowColoursTest,
                     public ::testing::WithParamInterface<ChartColourCase> {};

// The bars, the marks and the curve take the projector's colour, and give it back.
TEST_P(ChartColours, TakeTheProjectorsColourWhileOnAndTodaysOnceOff) {
    const QColor todays = kTodaysColours.*GetParam().role;
    const QColor projectors = kProjectorColours.*GetParam().role;
    const int drawn = Pixels(todays);
    ASSERT_GT(drawn, 0);
    ASSERT_EQ(Pixels(projectors), 0);
    window_->view(kProjector);
    EXPECT_EQ(Pixels(todays), 0);
    EXPECT_GT(Pixels(projectors), 0);
    window_->view({});
    EXPECT_EQ(Pixels(todays), drawn);
    EXPECT_EQ(Pixels(projectors), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPart, ChartColours,
                         ::testing::Values(ChartColourCase{"Bars", &Colours::bar},
                                           ChartColourCase{"ExpectedMarks", &Colours::expected},
                                           ChartColourCase{"NormalCurve", &Colours::fit}),
                         testing::CaseName{});

}  // namespace
}  // namespace rollwick
