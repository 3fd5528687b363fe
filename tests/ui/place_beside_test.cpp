// SPDX-License-Identifier: MIT
// Where a second window opens: wholly on the available area of the main window's screen, which
// under the offscreen platform is 800 x 800 pixels.
#include "ui/place_beside.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

struct PlaceCase {
    const char* name;
    QRect main;      ///< the main window's place
    QSize window;    ///< the second window's size before it is placed
    QRect expected;  ///< where it is placed, offscreen windows having no frame
};

class PlaceBesideTheMainWindow : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBesideTheMainWindow, WhollyOnItsScreen) {
    const PlaceCase& c = GetParam();
    QWidget main;
    main.show();
    const QSize frame = main.frameGeometry().size() - main.size();
    main.resize(c.main.size() - frame);
    main.move(c.main.topLeft());
    QWidget window(&main, Qt::Window);
    window.resize(c.window - frame);
    PlaceBeside(window, main);
    window.show();
    const QRect available = main.screen()->availableGeometry();
    ASSERT_EQ(available, QRect(0, 0, 800, 800)) << "the offscreen screen the cases are made for";
    EXPECT_EQ(window.frameGeometry(), c.expected);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTheMainWindow,
    ::testing::Values(
        PlaceCase{"BesideWhereThereIsRoom", {10, 20, 300, 200}, {400, 300}, {322, 20, 400, 300}},
        PlaceCase{"OverlappingFromTheRight", {100, 50, 500, 400}, {400, 300}, {400, 50, 400, 300}},
        // The main window's own right edge lies past the screen's.
        PlaceCase{"MainWindowPastTheEdge", {0, 0, 835, 712}, {720, 640}, {80, 0, 720, 640}},
        PlaceCase{"RaisedToEndOnTheScreen", {0, 600, 200, 150}, {300, 400}, {212, 400, 300, 400}},
        PlaceCase{"ShrunkToTheScreen", {0, 0, 300, 200}, {1000, 900}, {0, 0, 800, 800}}),
    CaseName());

TEST(PlaceBeside, ShrinksNoFurtherThanTheWindowsMinimum) {
    QWidget main;
    main.show();
    const QSize frame = main.frameGeometry().size() - main.size();
    QWidget window(&main, Qt::Window);
    window.setMinimumSize(900, 100);
    window.resize(1000, 900);
    PlaceBeside(window, main);
    EXPECT_EQ(window.size(), QSize(900, 800 - frame.height()));
    EXPECT_EQ(window.pos().x(), 0) << "its left edge, title bar and all, stays on the screen";
}

}  // namespace
}  // namespace rollwick
