// SPDX-License-Identifier: MIT
// Rollwick: the functions the Qt Charts module exports, as the module defines them and the
// program looks them up: each one's name and type, said once for both.
#pragma once

#include <QtGlobal>

class QWidget;

/// The functions' names as the module defines them, with C linkage, so that the loader finds
/// them under the names as written.
#define ROLLWICK_NEW_CONVERGENCE_WINDOW RollwickNewConvergenceWindow
#define ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW RollwickNewExperimentResultsWindow

namespace rollwick {

class ConvergenceWindow;
class ExperimentResultsWindow;
struct ExperimentRequest;

/// The function that builds the convergence window for `beside`, which owns it.
using NewConvergenceWindowFunction = ConvergenceWindow* (*)(QWidget* beside);
/// The function's name as the program looks it up in the module.
inline constexpr char kNewConvergenceWindow[] = QT_STRINGIFY(ROLLWICK_NEW_CONVERGENCE_WINDOW);

/// The function that builds a results window for `beside`, which owns it, running `request`.
using NewExperimentResultsWindowFunction =
    ExperimentResultsWindow* (*)(QWidget* beside, const ExperimentRequest& request);
/// The function's name as the program looks it up in the module.
inline constexpr char kNewExperimentResultsWindow[] =
    QT_STRINGIFY(ROLLWICK_NEW_EXPERIMENT_RESULTS_WINDOW);

}  // namespace rollwick
