// SPDX-License-Identifier: MIT
// The chart's two overlays, the exact distribution's marks at the expected counts and the
// normal curve: each is painted only while the chart's menu asks for it and there are throws.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>

#include "support/case_name.h"
#include "support/window_fixture.h"
#include "ui/chart_view.h"

namespace rollwick {
namespace {

struct OverlayCase {
    const char* name;
    const char* action;  ///< the chart menu's action that shows it
    QColor colour;       ///< the colour only it paints
};

const OverlayCase kOverlays[] = {
    {"ExactMarks", "showExactDistribution", kTodaysColours.expected},
    {"NormalCurve", "showNormalApproximation", kTodaysColours.fit},
};

class Overlay : public testing::ThreeSixesTest, public ::testing::WithParamInterface<OverlayCase> {
  protected:
    /// How many pixels of the window show the overlay's colour.
    int Pixels() const { return testing::PixelsOfColour(*window_, GetParam().colour); }
    QAction* Toggle() const { return Action(GetParam().action); }
};

// Three throws of one die put a mark over each of the six sums, and a curve across them, each
// several hundred pixels: a few stray pixels of the colour would not pass for the overlay.
constexpr int kFewestPixelsShown = 100;

TEST_P(Overlay, IsPaintedOnlyWhileAskedForAndThrown) {
    window_->show();
    QAction* toggle = Toggle();
    ASSERT_TRUE(toggle->isCheckable());
    EXPECT_FALSE(toggle->isChecked()) << "off at start-up";
    toggle->trigger();
    EXPECT_EQ(Pixels(), 0) << "nothing to draw before the first throw";
    ThrowThreeSixes();
    EXPECT_GT(Pixels(), kFewestPixelsShown) << "not painted once thrown";
    toggle->trigger();
    EXPECT_EQ(Pixels(), 0) << "taken away again";
    toggle->trigger();
    EXPECT_GT(Pixels(), kFewestPixelsShown) << "not painted when asked for again";
    Click("Command3");  // Reset
    EXPECT_EQ(Pixels(), 0) << "no throws after a reset";
}

// The fault guarded against: a window that paints an overlay from the start while its menu
// shows it unticked, which a look at the tick alone would miss.
TEST_P(Overlay, IsNotPaintedUntilTheMenuTurnsItOn) {
    window_->show();
    ThrowThreeSixes();
    EXPECT_EQ(Pixels(), 0) << "painted with the overlay left as it starts";
    Toggle()->trigger();
    EXPECT_GT(Pixels(), kFewestPixelsShown) << "not painted once turned on";
}

INSTANTIATE_TEST_SUITE_P(BothOverlays, Overlay, ::testing::ValuesIn(kOverlays),
                         testing::CaseName{});

}  // namespace
}  // namespace rollwick
