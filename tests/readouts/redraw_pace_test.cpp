// SPDX-License-Identifier: MIT
#include "readouts/redraw_pace.h"

#include <gtest/gtest.h>

#include <chrono>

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
    milliseconds sinceDrawn;
    bool redraws;
};

class RedrawPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(RedrawPace, AtOnceUnlessThrownOnAndOnThenAFewTimesASecond) {
    const PaceCase& c = GetParam();
    EXPECT_EQ(RedrawsNow(c.opening, c.setUp, c.throwsOnAndOn, c.sinceDrawn), c.redraws);
}

INSTANTIATE_TEST_SUITE_P(
    Pace, RedrawPace,
    ::testing::Values(
        PaceCase{"OnAndOnJustDrawn", false, false, true, milliseconds{20}, false},
        PaceCase{"OnAndOnJustShortOfTheInterval", false, false, true,
                 kLeastRedrawInterval - milliseconds{1}, false},
        PaceCase{"OnAndOnAtTheInterval", false, false, true, kLeastRedrawInterval, true},
        PaceCase{"OnAndOnLongAfter", false, false, true, milliseconds{5'000}, true},
        PaceCase{"OpeningWhileOnAndOn", true, false, true, milliseconds{0}, true},
        PaceCase{"AResetOrAChangeOfTheDiceWhileOnAndOn", false, true, true, milliseconds{0}, true},
        PaceCase{"ASingleThrowJustAfterAnother", false, false, false, milliseconds{0}, true},
        PaceCase{"OpeningAtRest", true, false, false, milliseconds{0}, true}),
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

}  // namespace
}  // namespace rollwick
