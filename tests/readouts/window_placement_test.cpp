// SPDX-License-Identifier: MIT
#include "readouts/window_placement.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct PlacementCase {
    const char* name;
    ScreenRect main;
    int width;
    int height;
    ScreenRect available;
    ScreenRect placed;
};

// The main window's frame is 813 x 628 in every row but the last, as the program's is.
const PlacementCase kPlacements[] = {
    {"BesideWhereThereIsRoom", {0, 0, 813, 628}, 720, 640, {0, 0, 1920, 1080}, {825, 0, 720, 640}},
    {"OverlapsFromTheRightOnANarrowScreen",
     {0, 0, 813, 628},
     720,
     640,
     {0, 0, 1280, 1024},
     {560, 0, 720, 640}},
    {"OnALaptopScreenMovesUpToEndOnIt",
     {100, 300, 813, 628},
     720,
     640,
     {0, 0, 1366, 768},
     {646, 128, 720, 640}},
    {"KeepsToTheAreaLeftByAPanel",
     {0, 0, 813, 628},
     720,
     640,
     {0, 32, 1280, 992},
     {560, 32, 720, 640}},
    {"OnASecondScreenToTheRight",
     {1930, 10, 813, 628},
     720,
     640,
     {1920, 0, 1600, 900},
     {2755, 10, 720, 640}},
    {"ALargerWindowStartsAtTheAreasTopLeft",
     {0, 0, 813, 628},
     900,
     900,
     {0, 24, 800, 776},
     {0, 24, 900, 900}},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, LiesWhollyOnTheScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(PlacementBeside(c.main, c.width, c.height, c.available), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement, ::testing::ValuesIn(kPlacements), CaseName());

struct MoveCase {
    const char* name;
    ScreenRect window;
    ScreenRect available;
    ScreenRect moved;
};

// A main window zoomed to 150% (1253 x 1068 and a frame) where it stood before.
const MoveCase kMoves[] = {
    {"WhollyOnTheAreaStaysWhereItIs",
     {40, 30, 1253, 1090},
     {0, 0, 1920, 1200},
     {40, 30, 1253, 1090}},
    {"PastTheRightAndBottomEdgesMovesBack",
     {900, 300, 1253, 1090},
     {0, 0, 1920, 1200},
     {667, 110, 1253, 1090}},
    {"PastTheLeftAndTopEdgesMovesOn",
     {-50, -20, 1253, 1090},
     {0, 32, 1920, 1168},
     {0, 32, 1253, 1090}},
    {"OnASecondScreenStaysOnIt",
     {3000, 100, 1253, 1090},
     {1920, 0, 1920, 1200},
     {2587, 100, 1253, 1090}},
    {"TallerThanTheAreaStartsAtItsTop",
     {300, 200, 1253, 1090},
     {0, 24, 1280, 1000},
     {27, 24, 1253, 1090}},
};

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, LiesWhollyOnTheScreenOrStartsAtItsEdge) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(MovedOnto(c.window, c.available), c.moved);
}

INSTANTIATE_TEST_SUITE_P(Windows, Move, ::testing::ValuesIn(kMoves), CaseName());

}  // namespace
}  // namespace rollwick
