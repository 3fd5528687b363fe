// SPDX-License-Identifier: MIT
// Each kind of second window, made as the tests of every kind make it: given something to show.
#pragma once

#include <gtest/gtest.h>

#include <QSize>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "support/dice_of.h"
#include "support/loaded_dice_state.h"
#include "ui/charts/charted_convergence_window.h"
#include "ui/charts/charted_experiment_results_window.h"
#include "ui/charts/charted_faces_window.h"
#include "ui/charts/charted_power_curve_window.h"
#include "ui/zoomed.h"

namespace rollwick::testing {

/// The seed of every run the kinds are given.
inline constexpr std::uint64_t kKindsSeed = 20'260'102;

/// A state after several flat-out bursts, whose tallies are then raised to counts as long as a
/// run past two thousand million throws of ten dice gives.
inline DiceState LongRun() {
    DiceState state = StartUp(kKindsSeed);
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

inline SecondWindow* Following(FollowingWindow* window) {
    window->follow(LongRun());
    return window;
}

inline SecondWindow* FinishedResults(QWidget& beside) {
    const DiceInForce fair = DiceOf({1, 1, 1, 1, 1, 1}, kStandardLabels, 2);
    static ExperimentPool pool(2);
    const ExperimentPlan plan{
        .thrown = fair, .tested = fair, .throws = 20, .experiments = 100, .seed = kKindsSeed};
    auto* results = BuiltAtActualSize<ChartedExperimentResultsWindow>(beside, plan, pool);
    EXPECT_TRUE(QTest::qWaitFor([results] { return results->finished(); }, 60'000));
    results->showProgress();
    return results;
}

inline SecondWindow* FinishedPowerCurve(QWidget& beside) {
    const DiceState state = LoadedDiceState("Two Dice", {2, 1, 1, 1, 1, 1});
    static ExperimentPool pool(2);
    auto* curve = BuiltAtActualSize<ChartedPowerCurveWindow>(
        beside, *PlanPowerCurve(state, 100, kKindsSeed), pool);
    EXPECT_TRUE(QTest::qWaitFor([curve] { return curve->finished(); }, 60'000));
    curve->showProgress();
    return curve;
}

inline const WindowCase kEveryKind[] = {
    {"Convergence", ChartedConvergenceWindow::kMinimumSize,
     [](QWidget& beside) {
         return Following(BuiltAtActualSize<ChartedConvergenceWindow>(beside));
     }},
    {"FaceTallies", ChartedFacesWindow::kMinimumSize,
     [](QWidget& beside) { return Following(BuiltAtActualSize<ChartedFacesWindow>(beside)); }},
    {"FinishedResults", ChartedExperimentResultsWindow::kMinimumSize, FinishedResults},
    {"FinishedPowerCurve", ChartedPowerCurveWindow::kMinimumSize, FinishedPowerCurve},
};

}  // namespace rollwick::testing
