// SPDX-License-Identifier: MIT
// Twips become pixels at a zoom: a control's rectangle on the nearest pixels, and a text
// control's with the whole pixels that hold its size.
#include "ui/twips.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct RectCase {
    const char* name;
    QRectF twips;  ///< left, top, width and height in twips
    double zoom;
    QRect control;
    QRect text;
};

const RectCase kRects[] = {
    // The axis numbers' 375 twips are 25 pixels, 31.25 at 125%.
    {"AnAxisNumberAtTheActualSize",
     {240, 9240, 375, 375},
     1.0,
     {16, 616, 25, 25},
     {16, 616, 25, 25}},
    {"AnAxisNumberAtAQuarterMore",
     {240, 9240, 375, 375},
     1.25,
     {20, 770, 31, 31},
     {20, 770, 32, 32}},
    {"AStatisticAtThreeQuarters",
     {840, 2040, 3015, 495},
     1.75,
     {98, 238, 352, 58},
     {98, 238, 352, 58}},
    {"RollOnceAtAQuarterMore",
     {5640, 960, 2055, 735},
     1.25,
     {470, 80, 171, 61},
     {470, 80, 172, 62}},
    {"AnyControlAtTwice",
     {8460, 2520, 750, 750},
     2.0,
     {1128, 336, 100, 100},
     {1128, 336, 100, 100}},
};

class TwipsAtAZoom : public ::testing::TestWithParam<RectCase> {};

TEST_P(TwipsAtAZoom, TakeTheNearestPixelsOrThoseThatHoldTheText) {
    const RectCase& c = GetParam();
    const QRectF& t = c.twips;
    EXPECT_EQ(TwipsRect(t.x(), t.y(), t.width(), t.height(), c.zoom), c.control);
    EXPECT_EQ(TwipsTextRect(t.x(), t.y(), t.width(), t.height(), c.zoom), c.text);
}

INSTANTIATE_TEST_SUITE_P(Controls, TwipsAtAZoom, ::testing::ValuesIn(kRects), CaseName());

}  // namespace
}  // namespace rollwick
