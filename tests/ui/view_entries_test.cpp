// SPDX-License-Identifier: MIT
// The View submenu of the main window's chart menu: its entries, their keys, and what each
// asks of the viewing. The zoom itself is tested on screens of its own (zoom_test.cpp).
#include "ui/view_entries.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <vector>

#include "support/case_name.h"
#include "support/window_fixture.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Runs on the whole main window, so the menu and its keys are checked as the window sets them up.
class ViewEntriesTest : public testing::WindowTest {};

TEST_F(ViewEntriesTest, TheSubmenuHoldsTheZoomAndTheColours) {
    auto* view = window_->findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_NE(view, nullptr);
    QStringList texts;
    // An action with no text, as a separator has, adds an empty string, so the list compared below
    // pins the place of the gap as well as the order of the entries.
    for (QAction* action : view->actions()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Zoom In", "Zoom Out", "Actual Size", "", "Projector Colours"}));
    EXPECT_TRUE(Action("projectorColours")->isCheckable());
    EXPECT_FALSE(Action("projectorColours")->isChecked()) << "off at start-up";
}

struct KeysCase {
    const char* name;
    const char* action;
    // Order counts: QAction treats the first of its shortcuts as the primary one, the one a menu
    // shows beside the entry.
    std::vector<QKeySequence> keys;
};

class EntryKeys : public ViewEntriesTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(EntryKeys, AreTheUsualZoomKeys) {
    // Copied into a vector below to compare with the case's keys, so a missing, extra or reordered
    // key fails.
    const QList<QKeySequence> keys = Action(GetParam().action)->shortcuts();
    EXPECT_EQ(std::vector<QKeySequence>(keys.begin(), keys.end()), GetParam().keys);
}

// Zoom In has two keys because on many keyboards plus is Shift with the equals key; Ctrl and that
// key alone then zooms in too.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryKeys,
    ::testing::Values(KeysCase{"ZoomIn",
                               "zoomIn",
                               {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
                      KeysCase{"ZoomOut", "zoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
                      KeysCase{"ActualSize", "actualSize", {QKeySequence(Qt::CTRL | Qt::Key_0)}}),
    CaseName());

struct AskCase {
    const char* name;
    Viewing shown;
    const char* action;
    Viewing asked;
};

// Needs no main window: the entries are built on a bare widget and menu.
class EntryAsks : public ::testing::TestWithParam<AskCase> {};

// Each entry asks for the viewing shown with one part changed, and nothing else.
TEST_P(EntryAsks, ForTheViewingShownWithOnePartChanged) {
    QWidget window;
    QMenu menu;
    // Declared before the entries, whose callback refers to it, so that it outlives them.
    std::vector<Viewing> asked;
    ViewEntries entries(window, menu,
                        {.change = [&](const Viewing& viewing) { asked.push_back(viewing); }});
    // Must come before the trigger, since what is asked starts from the viewing shown.
    entries.show(GetParam().shown);
    // Looked up by object name among the window's descendants, not in the menu.
    window.findChild<QAction*>(QLatin1String(GetParam().action))->trigger();
    // Exactly one request is allowed: a call from show, or a second one from the trigger, would
    // lengthen the vector and fail.
    EXPECT_EQ(asked, std::vector<Viewing>{GetParam().asked});
}

// The cases with colours on catch an entry that asks for a fresh viewing: Zoom In from 100 must
// give 125 with the colours still on.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryAsks,
    ::testing::Values(AskCase{"ZoomIn", {.zoomPercent = 125}, "zoomIn", {.zoomPercent = 150}},
                      AskCase{"ZoomInKeepsTheColours",
                              {.zoomPercent = 100, .projectorColours = true},
                              "zoomIn",
                              {.zoomPercent = 125, .projectorColours = true}},
                      AskCase{"ZoomOut", {.zoomPercent = 175}, "zoomOut", {.zoomPercent = 150}},
                      AskCase{"ActualSize",
                              {.zoomPercent = 200, .projectorColours = true},
                              "actualSize",
                              {.zoomPercent = 100, .projectorColours = true}},
                      AskCase{"ProjectorColoursOn",
                              {.zoomPercent = 150},
                              "projectorColours",
                              {.zoomPercent = 150, .projectorColours = true}},
                      AskCase{"ProjectorColoursOff",
                              {.zoomPercent = 150, .projectorColours = true},
                              "projectorColours",
                              {.zoomPercent = 150, .projectorColours = false}}),
    CaseName());

}  // namespace
}  // namespace rollwick
