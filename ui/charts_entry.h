// SPDX-License-Identifier: MIT
// Rollwick: the functions the second windows' module exports, one for each window, as the
// module defines them and the program looks them up: their names and types, said once for all.
#pragma once

#include <QtGlobal>

class QWidget;

/// The functions' names as the module defines them, with C linkage, so that the loader finds
/// them under the names as written.
#define ROLLWICK_NEW_CONVERGENCE_WINDOW RollwickNewConvergenceWindow
#define ROLLWICK_NEW_FACES_WINDOW RollwickNewFacesWindow
#define ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW RollwickNewExperimentResultsWindow
#define ROLLWICK_NEW_POWER_CURVE_WINDOW RollwickNewPowerCurveWindow

namespace rollwick {

class ExperimentResultsWindow;
class FollowingWindow;
class ExperimentPool;
struct ExperimentPlan;
struct PowerCurvePlan;

/// Each function builds its window for `beside`, which owns it.
using NewFollowingWindowFunction = FollowingWindow* (*)(QWidget* beside);

/// The functions' names as the program looks them up in the module.
inline constexpr char kNewConvergenceWindow[] = QT_STRINGIFY(ROLLWICK_NEW_CONVERGENCE_WINDOW);
inline constexpr char kNewFacesWindow[] = QT_STRINGIFY(ROLLWICK_NEW_FACES_WINDOW);

/// The function that builds a results window for `beside`, which owns it, running `plan` on
/// `pool`'s threads.
using NewExperimentResultsWindowFunction = ExperimentResultsWindow* (*)(QWidget* beside,
                                                                        const ExperimentPlan& plan,
                                                                        ExperimentPool& pool);
/// The function's name as the program looks it up in the module.
inline constexpr char kNewExperimentResultsWindow[] =
    QT_STRINGIFY(ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW);

/// The function that builds a power curve window for `beside`, which owns it, running `plan` on
/// `pool`'s threads.
using NewPowerCurveWindowFunction = ExperimentResultsWindow* (*)(QWidget* beside,
                                                                 const PowerCurvePlan& plan,
                                                                 ExperimentPool& pool);
/// The function's name as the program looks it up in the module.
inline constexpr char kNewPowerCurveWindow[] = QT_STRINGIFY(ROLLWICK_NEW_POWER_CURVE_WINDOW);

}  // namespace rollwick
