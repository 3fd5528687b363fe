// SPDX-License-Identifier: MIT
#include "readouts/redraw_pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/startup.h"
#include "sim/stop_after.h"
#include "support/case_name.h"
#include "support/roll_once.h"

namespace rollwick {
namespace {

using std::chrono::milliseconds;
using testing::CaseName;

struct PaceCase {
    const char* name;
    bool opening;
    bool setUp;
    bool throwsOnAndOn;
    bool recordedSince;
    milliseconds sinceDrawn;
    bool redraws;
};

class RedrawPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(RedrawPace, AtOnceUnlessThrownOnAndOnThenAFewTimesASecond) {
    const PaceCase& c = GetParam();
    EXPECT_EQ(RedrawsNow(c.opening, c.setUp, c.throwsOnAndOn, c.recordedSince, c.sinceDrawn),
              c.redraws);
}

INSTANTIATE_TEST_SUITE_P(
    Pace, RedrawPace,
    ::testing::Values(
        PaceCase{"OnAndOnJustDrawn", false, false, true, true, milliseconds{20}, false},
        PaceCase{"OnAndOnJustShortOfTheInterval", false, false, true, true,
                 kLeastRedrawInterval - milliseconds{1}, false},
        PaceCase{"OnAndOnAtTheInterval", false, false, true, true, kLeastRedrawInterval, true},
        PaceCase{"OnAndOnLongAfter", false, false, true, true, milliseconds{5'000}, true},
        PaceCase{"OnAndOnNoPointRecordedSince", false, false, true, false, milliseconds{5'000},
                 false},
        PaceCase{"OpeningWhileOnAndOn", true, false, true, false, milliseconds{0}, true},
        PaceCase{"AResetOrAChangeOfTheDiceWhileOnAndOn", false, true, true, false, milliseconds{0},
                 true},
        PaceCase{"ASingleThrowJustAfterAnother", false, false, false, false, milliseconds{0}, true},
        PaceCase{"OpeningAtRest", true, false, false, false, milliseconds{0}, true}),
    CaseName());

struct OnAndOnCase {
    const char* name;
    int modePresses;  ///< presses of the mode button from single throws
    std::int64_t stopAfter;
    bool onAndOn;
};

class ThrownOnAndOn : public ::testing::TestWithParam<OnAndOnCase> {};

TEST_P(ThrownOnAndOn, WhileKeepRollingOrFlatOutAndNotStopped) {
    const OnAndOnCase& c = GetParam();
    DiceState state = StartUp(3);
    ChooseStopAfter(state, c.stopAfter);
    if (c.stopAfter != 0) testing::PressRollOnce(state, {3});
    for (int press = 0; press < c.modePresses; ++press) Command2Click(state);
    EXPECT_EQ(ThrowsOnAndOn(state), c.onAndOn);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThrownOnAndOn,
                         ::testing::Values(OnAndOnCase{"SingleThrows", 0, 0, false},
                                           OnAndOnCase{"KeepRolling", 1, 0, true},
                                           OnAndOnCase{"FlatOut", 2, 0, true},
                                           OnAndOnCase{"FlatOutButStopped", 2, 1, false}),
                         CaseName());

/// Marks and a curve formed at 10,000 throws of two dice on the first scale.
OverlayScale FormedAt10000() {
    return {.throws = 10'000,
            .barStep = kFirstBarStep,
            .testedAgainstChanges = 1,
            .marksShown = true,
            .curveShown = true};
}

struct OverlaysCase {
    const char* name;
    std::function<void(OverlayScale&)> change;
    double tallest;  ///< twips above the x axis
    bool throwsOnAndOn;
    bool formed;
};

class OverlaysAgain : public ::testing::TestWithParam<OverlaysCase> {};

// Thrown on and on, a tallest mark 3,000 twips (200 pixels) high moves by a pixel once the count
// grows by 0.5%, 50 throws in 10,000.
TEST_P(OverlaysAgain, OnceTheyWouldMoveByAPixelOrAnythingButTheCountChanged) {
    const OverlaysCase& c = GetParam();
    OverlayScale now = FormedAt10000();
    c.change(now);
    EXPECT_EQ(FormsOverlaysAgain(FormedAt10000(), now, c.tallest, c.throwsOnAndOn), c.formed);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, OverlaysAgain,
    ::testing::Values(
        OverlaysCase{"OnAndOnNothingChanged", [](OverlayScale&) {}, 3'000, true, false},
        OverlaysCase{"OnAndOnUnderAPixel", [](OverlayScale& s) { s.throws += 49; }, 3'000, true,
                     false},
        OverlaysCase{"OnAndOnAPixel", [](OverlayScale& s) { s.throws += 50; }, 3'000, true, true},
        OverlaysCase{"OnAndOnAPixelLower", [](OverlayScale& s) { s.throws -= 50; }, 3'000, true,
                     true},
        OverlaysCase{"OnAndOnUnderAPixelOfLowMarks", [](OverlayScale& s) { s.throws += 400; }, 300,
                     true, false},
        OverlaysCase{"OnAndOnANewScale", [](OverlayScale& s) { s.barStep *= 0.75; }, 3'000, true,
                     true},
        OverlaysCase{"OnAndOnOtherDice", [](OverlayScale& s) { ++s.testedAgainstChanges; }, 3'000,
                     true, true},
        OverlaysCase{"OnAndOnTheCurveHidden", [](OverlayScale& s) { s.curveShown = false; }, 3'000,
                     true, true},
        OverlaysCase{"OnAndOnTheMarksHidden", [](OverlayScale& s) { s.marksShown = false; }, 3'000,
                     true, true},
        OverlaysCase{"OnAndOnReset", [](OverlayScale& s) { s.throws = 0; }, 10, true, true},
        OverlaysCase{"AtRestNothingChanged", [](OverlayScale&) {}, 3'000, false, false},
        OverlaysCase{"AtRestUnderAPixel", [](OverlayScale& s) { s.throws += 1; }, 3'000, false,
                     true}),
    CaseName());

TEST(OverlaysAgain, AreFormedWhenNoneAreYet) {
    EXPECT_TRUE(FormsOverlaysAgain(std::nullopt, FormedAt10000(), 0.0, true));
    EXPECT_TRUE(FormsOverlaysAgain(std::nullopt, FormedAt10000(), 0.0, false));
}

/// A bar of the chart whose top stands `top` twips down, on the x axis.
BarShape BarTo(double top) {
    return {.visible = true, .left = 1'000, .top = top, .width = 200, .height = kAxisBottom - top};
}

struct BarCase {
    const char* name;
    BarShape painted;
    BarShape now;
    bool throwsOnAndOn;
    bool repainted;
};

class BarRepaint : public ::testing::TestWithParam<BarCase> {};

// Row 400 of pixels spans the tops from 5,992.5 to 6,007.5 twips.
TEST_P(BarRepaint, OnAndOnOnceItsTopReachesAnotherRowOfPixelsAtRestAtOnce) {
    const BarCase& c = GetParam();
    EXPECT_EQ(RepaintsBar(c.painted, c.now, c.throwsOnAndOn), c.repainted);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarRepaint,
    ::testing::Values(
        BarCase{"OnAndOnTheSame", BarTo(6'000), BarTo(6'000), true, false},
        BarCase{"OnAndOnGrownWithinTheRow", BarTo(6'007), BarTo(5'993), true, false},
        BarCase{"OnAndOnGrownIntoTheRowAbove", BarTo(5'993), BarTo(5'992), true, true},
        BarCase{"OnAndOnShrunkIntoTheRowBelow", BarTo(6'007), BarTo(6'008), true, true},
        BarCase{"OnAndOnMovedAside",
                BarTo(6'000),
                {.visible = true,
                 .left = 1'001,
                 .top = 6'000,
                 .width = 200,
                 .height = kAxisBottom - 6'000},
                true,
                true},
        BarCase{"OnAndOnHidden", BarTo(6'000), {}, true, true},
        BarCase{"OnAndOnShown", {}, BarTo(9'119), true, true},
        BarCase{"AtRestGrownWithinTheRow", BarTo(6'007), BarTo(6'006), false, true},
        BarCase{"AtRestTheSame", BarTo(6'000), BarTo(6'000), false, false}),
    CaseName());

struct PixelCase {
    const char* name;
    std::vector<double> drawn;
    std::vector<double> now;
    bool moves;
};

class PixelMove : public ::testing::TestWithParam<PixelCase> {};

// On an axis to 1,000 that is 200 pixels high, a pixel is 5: the row of 100 holds the values
// from 497.5 to 502.5.
TEST_P(PixelMove, OnceAValueReachesAnotherRowOfPixels) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(MovesByAPixel(c.drawn, c.now, 1'000, 200), c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PixelMove,
    ::testing::Values(PixelCase{"TheSame", {500, 20}, {500, 20}, false},
                      PixelCase{"WithinTheRow", {497.6, 20}, {502.4, 20}, false},
                      PixelCase{"IntoTheRowAbove", {500, 20}, {502.6, 20}, true},
                      PixelCase{"TheSecondIntoTheRowBelow", {500, 20}, {500, 17.4}, true},
                      PixelCase{"NotAsMany", {500}, {500, 20}, true}),
    CaseName());

}  // namespace
}  // namespace rollwick
