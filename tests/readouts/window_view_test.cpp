// SPDX-License-Identifier: MIT
#include "readouts/window_view.h"

#include <gtest/gtest.h>

#include <string>

#include "readouts/exact_readouts.h"
#include "readouts/normal_curve.h"
#include "sim/face_weights.h"
#include "sim/startup.h"
#include "sim/stop_after.h"

namespace rollwick {
namespace {

WindowView ViewOf(const DiceState& state, const Overlays& overlays = {}) {
    ExactTracker tracker;
    tracker.follow(state, overlays);
    return WindowViewOf(state, tracker);
}

TEST(WindowView, SaysWhatEachControlDoesAtStartUp) {
    const WindowView view = ViewOf(StartUp(0));
    EXPECT_TRUE(view.rollEnabled);
    EXPECT_EQ(view.command1Tip, "");
    EXPECT_EQ(view.command2Tip,
              "Left click starts what the button says: keep rolling, roll flat out, or stop");
    EXPECT_EQ(view.btnProbsTips[0],
              "Weight of face 1: left click adds one, right click takes one away");
    EXPECT_EQ(view.imgSmallTips[5], "Label of face 6: left click raises it, right click lowers it");
    EXPECT_EQ(view.cmbDiceTip.rfind("How many dice to throw: ", 0), 0u) << view.cmbDiceTip;
}

TEST(WindowView, StoppedRollOnceAndTheModeButtonTakeNoPressesAndSayWhy) {
    DiceState state = StartUp(0);
    state.sumCounts[3] = 5;
    ChooseStopAfter(state, 5);
    ASSERT_TRUE(Stopped(state));
    const WindowView view = ViewOf(state);
    EXPECT_FALSE(view.rollEnabled);
    EXPECT_EQ(view.command1Tip, StoppedTip(state));
    EXPECT_EQ(view.command2Tip, StoppedTip(state));
}

TEST(WindowView, HiddenWeightsSayTheirClicksDoNothing) {
    DiceState state = StartUp(0);
    HideTheWeights(state, true);
    EXPECT_EQ(ViewOf(state).btnProbsTips[2],
              "Weight of face 3: hidden, and the clicks do nothing, while Hide the Weights is on "
              "in the chart's menu");
}

// The shape of the sum joins the description only while the normal curve is shown.
TEST(WindowView, DescribesTheShapeWhileTheNormalCurveIsShown) {
    const DiceState state = StartUp(0);
    const WindowView plain = ViewOf(state, {.exactMarks = true, .normalCurve = false});
    const WindowView shaped = ViewOf(state, {.exactMarks = false, .normalCurve = true});
    ExactTracker tracker;
    tracker.follow(state);
    EXPECT_EQ(plain.chartDescription, tracker.description());
    EXPECT_EQ(shaped.chartDescription,
              tracker.description() + " " + ShapeDescription(tracker.exact()));
}

}  // namespace
}  // namespace rollwick
