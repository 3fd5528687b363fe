// SPDX-License-Identifier: MIT
#include "readouts/window_view.h"

#include <gtest/gtest.h>

#include <string>

#include "readouts/exact_readouts.h"
#include "readouts/normal_curve.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "sim/uniform_source.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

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

struct PauseCase {
    const char* name;
    int modePresses;  ///< presses of the mode button from single throws
    int pauseTicks;   ///< the pause after each throw
};

class PauseTicks : public ::testing::TestWithParam<PauseCase> {};

// The window is not drawn at a tick that only counts a pause (OnlyCountsAPause); it may skip
// them only because such a tick leaves everything it shows as it was, the overlays too.
TEST_P(PauseTicks, ThatOnlyCountThePauseLeaveTheViewAsItWas) {
    const PauseCase& c = GetParam();
    DiceState state = StartUp(7);
    for (int press = 0; press < c.modePresses; ++press) Command2Click(state);
    Pcg64Source source(7);
    while (ThrowCount(state.sumCounts) == 0) Timer1Tick(state, source);
    const Overlays overlays{.exactMarks = true, .normalCurve = true};
    ExactTracker tracker;
    tracker.follow(state, overlays);
    const WindowView before = WindowViewOf(state, tracker);
    const ExpectedMarks marks = tracker.marks();
    const NormalCurve curve = tracker.curve();
    int pauses = 0;
    while (OnlyCountsAPause(state.rollState)) {
        Timer1Tick(state, source);
        ++pauses;
        EXPECT_FALSE(tracker.follow(state, overlays)) << "after pause tick " << pauses;
        EXPECT_EQ(WindowViewOf(state, tracker), before) << "after pause tick " << pauses;
        EXPECT_EQ(tracker.marks(), marks);
        EXPECT_EQ(tracker.curve(), curve);
    }
    EXPECT_EQ(pauses, c.pauseTicks - 1) << "the last tick of the pause ends it";
}

INSTANTIATE_TEST_SUITE_P(Modes, PauseTicks,
                         ::testing::Values(PauseCase{"KeepRolling", 1, kKeepRollingPause},
                                           PauseCase{"FlatOut", 2, kFlatOutPause}),
                         CaseName());

}  // namespace
}  // namespace rollwick
