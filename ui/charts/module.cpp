// SPDX-License-Identifier: MIT
// The second windows' module: the functions the program looks up in it, one for each window.
#include <type_traits>

#include "ui/charts/charted_convergence_window.h"
#include "ui/charts/charted_experiment_results_window.h"
#include "ui/charts/charted_faces_window.h"
#include "ui/charts/charted_power_curve_window.h"
#include "ui/charts_entry.h"
#include "ui/zoomed.h"

extern "C" Q_DECL_EXPORT rollwick::FollowingWindow* ROLLWICK_NEW_CONVERGENCE_WINDOW(
    QWidget* beside) {
    static_assert(std::is_same_v<decltype(&ROLLWICK_NEW_CONVERGENCE_WINDOW),
                                 rollwick::NewFollowingWindowFunction>);
    return rollwick::BuiltAtActualSize<rollwick::ChartedConvergenceWindow>(*beside);
}

extern "C" Q_DECL_EXPORT rollwick::FollowingWindow* ROLLWICK_NEW_FACES_WINDOW(QWidget* beside) {
    static_assert(
        std::is_same_v<decltype(&ROLLWICK_NEW_FACES_WINDOW), rollwick::NewFollowingWindowFunction>);
    return rollwick::BuiltAtActualSize<rollwick::ChartedFacesWindow>(*beside);
}

extern "C" Q_DECL_EXPORT rollwick::ExperimentResultsWindow* ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW(
    QWidget* beside, const rollwick::ExperimentPlan& plan, rollwick::ExperimentPool& pool) {
    static_assert(std::is_same_v<decltype(&ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW),
                                 rollwick::NewExperimentResultsWindowFunction>);
    return rollwick::BuiltAtActualSize<rollwick::ChartedExperimentResultsWindow>(*beside, plan,
                                                                                 pool);
}

extern "C" Q_DECL_EXPORT rollwick::ExperimentResultsWindow* ROLLWICK_NEW_POWER_CURVE_WINDOW(
    QWidget* beside, const rollwick::PowerCurvePlan& plan, rollwick::ExperimentPool& pool) {
    static_assert(std::is_same_v<decltype(&ROLLWICK_NEW_POWER_CURVE_WINDOW),
                                 rollwick::NewPowerCurveWindowFunction>);
    return rollwick::BuiltAtActualSize<rollwick::ChartedPowerCurveWindow>(*beside, plan, pool);
}
