// SPDX-License-Identifier: MIT
// How far the main window may zoom on a screen: the greatest step at which it, with its frame,
// lies within the screen's available area, and the actual size where none does.
#include "ui/zoom_fit.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "ui/main_window.h"

namespace rollwick {
namespace {

using testing::CaseName;

const QSize kMainWindow(kClientWidth, kClientHeight);

struct FitCase {
    const char* name;
    QSize frame;
    QSize available;
    int largest;
};

// The main window is 1044 x 890 at 125%, 1253 x 1068 at 150%, 1461 x 1246 at 175% and
// 1670 x 1424 at 200%.
const FitCase kFits[] = {
    {"AProjectorsFullHdScreen", {0, 30}, {1920, 1050}, 125},
    {"AFullHdScreenWithNoFrame", {0, 0}, {1920, 1080}, 150},
    {"AWideScreenOfTwelveHundredLines", {2, 30}, {1920, 1170}, 150},
    {"AScreenTooNarrowForMore", {0, 30}, {1300, 2000}, 150},
    {"ALargeScreen", {10, 40}, {2560, 1600}, 200},
    {"ExactlyTheWindowAndItsFrame", {8, 30}, {1261, 1098}, 150},
    {"APixelTooFewBelow", {8, 30}, {1261, 1097}, 125},
    {"ALaptopScreen", {0, 30}, {1366, 738}, 100},
    {"AScreenSmallerThanTheActualSize", {0, 30}, {800, 600}, 100},
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, TheLargestStepThatFitsIsTheLast) {
    const FitCase& c = GetParam();
    EXPECT_EQ(LargestFittingZoom(kMainWindow, c.frame, c.available), c.largest);
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit, ::testing::ValuesIn(kFits), CaseName());

TEST(ZoomedSize, IsTheActualSizeTimesTheZoomOnTheNearestPixels) {
    EXPECT_EQ(ZoomedSize(kMainWindow, 1.0), kMainWindow);
    EXPECT_EQ(ZoomedSize(kMainWindow, 1.25), QSize(1044, 890));
    EXPECT_EQ(ZoomedSize(kMainWindow, 1.5), QSize(1253, 1068));
    EXPECT_EQ(ZoomedSize(kMainWindow, 1.75), QSize(1461, 1246));
    EXPECT_EQ(ZoomedSize(kMainWindow, 2.0), QSize(1670, 1424));
}

}  // namespace
}  // namespace rollwick
