// SPDX-License-Identifier: MIT
// The zoom's steps: in and out one step at a time, and no further than the least or greatest.
#include "ui/viewing.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace rollwick {
namespace {

struct StepCase {
    const char* name;
    int percent;
    int in;
    int out;
};

class ZoomStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStep, GoesOneStepInOrOutAndStopsAtTheEnds) {
    const StepCase& row = GetParam();
    EXPECT_TRUE(IsZoomStep(row.percent));
    EXPECT_EQ(ZoomedIn(row.percent), row.in);
    EXPECT_EQ(ZoomedOut(row.percent), row.out);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep,
                         ::testing::Values(StepCase{"Least", 100, 125, 100},
                                           StepCase{"Second", 125, 150, 100},
                                           StepCase{"Middle", 150, 175, 125},
                                           StepCase{"Fourth", 175, 200, 150},
                                           StepCase{"Greatest", 200, 200, 175}),
                         testing::CaseName{});

TEST(ZoomSteps, OnlyTheFiveStepsAreSteps) {
    for (const int percent : {0, 99, 101, 110, 250, -100}) {
        EXPECT_FALSE(IsZoomStep(percent)) << percent;
    }
}

}  // namespace
}  // namespace rollwick
