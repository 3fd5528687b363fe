// SPDX-License-Identifier: MIT
// What every second window has of its frame: it opens wholly on the screen, once, and stays
// where the user leaves it; at its smallest and at its opening size every text reads whole.
#include "ui/second_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>
#include <numeric>

#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "support/case_name.h"
#include "support/chart_texts.h"
#include "support/dice_of.h"
#include "support/loaded_dice_state.h"
#include "support/window_fixture.h"
#include "ui/charts/charted_convergence_window.h"
#include "ui/charts/charted_experiment_results_window.h"
#include "ui/charts/charted_faces_window.h"
#include "ui/charts/charted_power_curve_window.h"

namespace rollwick {
namespace {

using testing::CaseName;

constexpr std::uint64_t kSeed = 20'260'102;

/// A state after several flat-out bursts, whose tallies are then raised to counts as long as a
/// run past two thousand million throws of ten dice gives.
DiceState LongRun() {
    DiceState state = StartUp(kSeed);
    SeededSources sources;
    Command2Click(state);
    Command2Click(state);  // flat out
    for (int tick = 0; tick < 40; ++tick) Timer1Tick(state, sources);
    Command2Click(state);  // at rest
    for (std::int64_t& tally : state.faceTallies) tally = tally * 100'000 + 3'579'139'413;
    return state;
}

/// Each kind of second window, as the frame holds it, made for `beside` and given what it
/// shows: the two that follow a long run, and a results window and a power curve window that
/// have finished.
struct WindowCase {
    const char* name;
    QSize minimum;
    std::function<SecondWindow*(QWidget& beside)> made;
};

SecondWindow* Following(FollowingWindow* window) {
    window->follow(LongRun());
    return window;
}

SecondWindow* FinishedResults(QWidget& beside) {
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 2);
    static ExperimentPool pool(2);
    auto* results = new ChartedExperimentResultsWindow(
        beside, {.thrown = fair, .tested = fair, .throws = 20, .experiments = 100, .seed = kSeed},
        pool);
    EXPECT_TRUE(QTest::qWaitFor([results] { return results->finished(); }, 60'000));
    results->showProgress();
    return results;
}

SecondWindow* FinishedPowerCurve(QWidget& beside) {
    const DiceState state = testing::LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1});
    static ExperimentPool pool(2);
    auto* curve = new ChartedPowerCurveWindow(beside, *PlanPowerCurve(state, 100, kSeed), pool);
    EXPECT_TRUE(QTest::qWaitFor([curve] { return curve->finished(); }, 60'000));
    curve->showProgress();
    return curve;
}

class SecondWindowTest : public testing::WindowTest,
                         public ::testing::WithParamInterface<WindowCase> {
  protected:
    SecondWindow& Made() {
        SecondWindow* window = GetParam().made(*window_);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
};

// Placed once, as it is first shown: moved by the user, hidden and shown again, it opens where
// the user left it.
TEST_P(SecondWindowTest, StaysWhereTheUserLeftItWhenShownAgain) {
    ShowAndActivate();
    SecondWindow& window = Made();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    const QPoint left = available.topLeft() + QPoint(41, 17);
    ASSERT_NE(window.pos(), left);
    window.move(left);
    QApplication::processEvents();
    window.hide();
    QApplication::processEvents();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), left);
}

// Every text reads whole at the window's smallest size and at the size it opens with, and the
// smallest size fits a laptop's 1366 x 768 screen, as it fits the tests' 800 x 800 one.
TEST_P(SecondWindowTest, EveryTextReadsWholeAtItsSmallestAndOpeningSizes) {
    SecondWindow& window = Made();
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
    EXPECT_LE(window.minimumWidth(), 800);
    EXPECT_LE(window.minimumHeight(), 700);
    const QSize opening = window.size();
    for (const QSize size : {GetParam().minimum, opening}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_FALSE(testing::ChartTexts(window).isEmpty());
        EXPECT_EQ(testing::CutShort(window), "") << "at " << size.width() << " x " << size.height();
    }
}

const WindowCase kEveryKind[] = {
    {"Convergence", ChartedConvergenceWindow::kMinimumSize,
     [](QWidget& beside) { return Following(new ChartedConvergenceWindow(beside)); }},
    {"FaceTallies", ChartedFacesWindow::kMinimumSize,
     [](QWidget& beside) { return Following(new ChartedFacesWindow(beside)); }},
    {"FinishedResults", ChartedExperimentResultsWindow::kMinimumSize, FinishedResults},
    {"FinishedPowerCurve", ChartedPowerCurveWindow::kMinimumSize, FinishedPowerCurve},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, SecondWindowTest, ::testing::ValuesIn(kEveryKind), CaseName());

}  // namespace
}  // namespace rollwick
