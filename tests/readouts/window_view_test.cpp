// SPDX-License-Identifier: MIT
#include "readouts/window_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "readouts/exact_readouts.h"
#include "readouts/exact_tracker.h"
#include "readouts/normal_curve.h"
#include "sim/entered_throws.h"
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

ExactTracker TrackerOf(const DiceState& state, const Overlays& overlays = {}) {
    ExactTracker tracker;
    tracker.follow(state, overlays);
    return tracker;
}

/// Everything the main window draws of `state`, the exact side from `tracker`.
struct Drawn {
    Controls controls;
    std::array<std::int16_t, kFaceCount> labels{};
    std::int16_t choiceIndex = 0;
    RollButtons rollButtons;
    FaceTips faceTips;
    StatisticTexts statisticTips{};
    std::string chartDescription;

    friend bool operator==(const Drawn&, const Drawn&) = default;
};

Drawn DrawnOf(const DiceState& state, const ExactTracker& tracker) {
    return {.controls = state.controls,
            .labels = state.faceLabels,
            .choiceIndex = state.choiceIndex,
            .rollButtons = RollButtonsOf(state),
            .faceTips = FaceTipsOf(state.weightsHidden),
            .statisticTips = tracker.tips(),
            .chartDescription = tracker.description()};
}

TEST(WindowView, SaysWhatEachControlDoesAtStartUp) {
    const DiceState state = StartUp(0);
    const RollButtons buttons = RollButtonsOf(state);
    const FaceTips tips = FaceTipsOf(state.weightsHidden);
    EXPECT_TRUE(buttons.enabled);
    EXPECT_EQ(buttons.command1Tip, "");
    EXPECT_EQ(buttons.command2Tip,
              "Left click starts what the button says: keep rolling, roll flat out, or stop");
    EXPECT_EQ(tips.btnProbs[0],
              "Weight of face 1: left click adds one, right click takes one away");
    EXPECT_EQ(tips.imgSmall[5], "Label of face 6: left click raises it, right click lowers it");
    EXPECT_EQ(std::string(kDiceBoxTip).rfind("How many dice to throw: ", 0), 0u) << kDiceBoxTip;
}

TEST(WindowView, StoppedRollOnceAndTheModeButtonTakeNoPressesAndSayWhy) {
    DiceState state = StartUp(0);
    state.sumCounts[3] = 5;
    ChooseStopAfter(state, 5);
    ASSERT_TRUE(Stopped(state));
    const RollButtons buttons = RollButtonsOf(state);
    EXPECT_FALSE(buttons.enabled);
    EXPECT_EQ(buttons.command1Tip, StoppedTip(state));
    EXPECT_EQ(buttons.command2Tip, StoppedTip(state));
}

// Entered throws rest the roll buttons, past a Stop After number too, until a reset.
TEST(WindowView, EnteredThrowsRestRollOnceAndTheModeButtonAndSayWhy) {
    DiceState state = StartUp(0);
    EnterThrows(state, {.as = ThrowsFrom::EnteredFaces, .dice = 1, .values = {2, 2, 5}});
    ChooseStopAfter(state, 2);
    const RollButtons buttons = RollButtonsOf(state);
    EXPECT_FALSE(buttons.enabled);
    const std::string why =
        "The throws shown were entered, so the dice throw no more of them. To throw the dice: "
        "Reset, choose another number of dice, or New Run in the chart's menu.";
    EXPECT_EQ(buttons.command1Tip, why);
    EXPECT_EQ(buttons.command2Tip, why);
    ChooseStopAfter(state, 0);
    Command3Click(state);
    EXPECT_EQ(RollButtonsOf(state), RollButtonsOf(StartUp(0)));
}

TEST(WindowView, HiddenWeightsSayTheirClicksDoNothing) {
    DiceState state = StartUp(0);
    HideTheWeights(state, true);
    EXPECT_EQ(FaceTipsOf(state.weightsHidden).btnProbs[2],
              "Weight of face 3: hidden, and the clicks do nothing, while Hide the Weights is on "
              "in the chart's menu");
}

// The shape of the sum joins the description only while the normal curve is shown.
TEST(WindowView, DescribesTheShapeWhileTheNormalCurveIsShown) {
    const DiceState state = StartUp(0);
    const ExactTracker plain = TrackerOf(state, {.exactMarks = true, .normalCurve = false});
    const ExactTracker shaped = TrackerOf(state, {.exactMarks = false, .normalCurve = true});
    const ExactTracker tracker = TrackerOf(state);
    EXPECT_EQ(plain.description(), tracker.description());
    EXPECT_EQ(shaped.description(),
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
    const Drawn before = DrawnOf(state, tracker);
    const ExpectedMarks marks = tracker.marks();
    const NormalCurve curve = tracker.curve();
    int pauses = 0;
    while (OnlyCountsAPause(state.rollState)) {
        Timer1Tick(state, source);
        ++pauses;
        EXPECT_FALSE(tracker.follow(state, overlays)) << "after pause tick " << pauses;
        EXPECT_EQ(DrawnOf(state, tracker), before) << "after pause tick " << pauses;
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
