// SPDX-License-Identifier: MIT
#include "readouts/axis_ranges.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct TopCase {
    const char* name;
    double last;
    bool throwsOnAndOn;
    double top;
};

class ThrowsTop : public ::testing::TestWithParam<TopCase> {};

TEST_P(ThrowsTop, IsTheLastCountAtRestAndASteppedOneOnAndOn) {
    const TopCase& c = GetParam();
    EXPECT_EQ(ThrowsAxisTop(c.last, c.throwsOnAndOn), c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Tops, ThrowsTop,
    ::testing::Values(TopCase{"AtRestNoThrowsSpansADecade", 1, false, 10},
                      TopCase{"AtRestBelowADecade", 7, false, 10},
                      TopCase{"AtRestTheLastCountExactly", 1'234'567, false, 1'234'567},
                      TopCase{"OnAndOnBelowADecade", 3, true, 10},
                      TopCase{"OnAndOnAtAPowerOfTen", 1'000'000, true, 1'000'000},
                      TopCase{"OnAndOnJustPastAPowerOfTen", 1'000'001, true, 2'000'000},
                      TopCase{"OnAndOnAtTwice", 2'000'000, true, 2'000'000},
                      TopCase{"OnAndOnPastTwice", 2'000'001, true, 5'000'000},
                      TopCase{"OnAndOnAtFiveTimes", 5'000'000, true, 5'000'000},
                      TopCase{"OnAndOnPastFiveTimes", 5'000'001, true, 10'000'000},
                      TopCase{"OnAndOnJustBelowAPowerOfTen", 999'999, true, 1'000'000},
                      TopCase{"OnAndOnPast2To31", 2'147'483'648.0, true, 5'000'000'000.0}),
    CaseName());

struct SteppedCase {
    const char* name;
    double top;
    double stepped;
};

class Stepped : public ::testing::TestWithParam<SteppedCase> {};

TEST_P(Stepped, IsTheLeastOneTwoOrFiveTimesAPowerOfTenAtOrAboveTheTop) {
    const SteppedCase& c = GetParam();
    EXPECT_EQ(SteppedTop(c.top), c.stepped);
}

// Below a decade too, for a counts axis whose top may be a fraction of one.
INSTANTIATE_TEST_SUITE_P(Tops, Stepped,
                         ::testing::Values(SteppedCase{"AFraction", 1.1, 2},
                                           SteppedCase{"ATenth", 0.1, 0.1},
                                           SteppedCase{"PastATenth", 0.11, 0.2},
                                           SteppedCase{"One", 1, 1}, SteppedCase{"PastTwo", 2.2, 5},
                                           SteppedCase{"PastFive", 5.5, 10},
                                           SteppedCase{"JustBelowAThousand", 999.9, 1'000},
                                           SteppedCase{"PastAThousand", 1'100, 2'000}),
                         CaseName());

struct RangeCase {
    const char* name;
    std::optional<AxisRange> drawn;
    AxisRange wanted;
    bool throwsOnAndOn;
    AxisRange held;
};

class ValueRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ValueRange, HoldsOnAndOnWhileTheWantedFitsAndIsExactAtRest) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(HeldAxisRange(c.drawn, c.wanted, c.throwsOnAndOn), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ValueRange,
    ::testing::Values(
        RangeCase{"NothingDrawnYet", std::nullopt, {2, 6}, true, {2, 6}},
        RangeCase{"AtRestExactlyTheWanted", AxisRange{0, 8}, {2, 6}, false, {2, 6}},
        RangeCase{"OnAndOnHeldWhileItHoldsTheWanted", AxisRange{1, 7}, {2, 6}, true, {1, 7}},
        RangeCase{"OnAndOnHeldAtTwiceTheSpan", AxisRange{0, 8}, {2, 6}, true, {0, 8}},
        RangeCase{"OnAndOnWidenedPastTwiceTheSpan", AxisRange{0, 8.5}, {2, 6}, true, {1, 7}},
        RangeCase{
            "OnAndOnWidenedWhenTheWantedLeavesItAtTheTop", AxisRange{1, 7}, {2, 10}, true, {0, 12}},
        RangeCase{
            "OnAndOnWidenedWhenTheWantedLeavesItAtTheFoot", AxisRange{1, 7}, {0, 4}, true, {-1, 5}},
        RangeCase{"OnAndOnTheWantedItselfIsHeld", AxisRange{2, 6}, {2, 6}, true, {2, 6}}),
    CaseName());

}  // namespace
}  // namespace rollwick
