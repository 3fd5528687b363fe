// SPDX-License-Identifier: MIT
// Rollwick: loading the module of the second windows (the convergence window, the faces' window
// and the results windows), which alone links Qt Charts, so that the program starts without it
// and loads it the first time one of them is asked for.
#pragma once

#include <QString>
#include <variant>

class QWidget;

namespace rollwick {

class FollowingWindow;
class ExperimentResultsWindow;
class ExperimentPool;
struct ExperimentPlan;
struct PowerCurvePlan;

/// The module's file in the program's own folder, where the build and the installation put it.
/// Needs the application to exist.
QString ChartsModuleBesideTheProgram();

/// Loads the module `moduleFile` (once; later calls find it loaded) and builds with it the
/// convergence window for `beside`, which owns the window. Returns the window, or, when the
/// module cannot be loaded or lacks its function, a sentence that names the file and the
/// loader's reason. The module stays loaded until the program ends.
std::variant<FollowingWindow*, QString> NewConvergenceWindow(QWidget& beside,
                                                             const QString& moduleFile);

/// The faces' window for `beside`, loaded and built as NewConvergenceWindow() builds its own.
std::variant<FollowingWindow*, QString> NewFacesWindow(QWidget& beside, const QString& moduleFile);
/// Loads the module `moduleFile` as NewConvergenceWindow() does, and builds with it a results
/// window for `beside`, which owns the window, that runs `plan` on `pool`'s threads from then
/// on; the pool outlives the window.
std::variant<ExperimentResultsWindow*, QString> NewExperimentResultsWindow(
    QWidget& beside, const QString& moduleFile, const ExperimentPlan& plan, ExperimentPool& pool);

/// A power curve window for `beside`, loaded and built as NewExperimentResultsWindow() builds a
/// results window, that runs `plan` on `pool`'s threads from then on.
std::variant<ExperimentResultsWindow*, QString> NewPowerCurveWindow(QWidget& beside,
                                                                    const QString& moduleFile,
                                                                    const PowerCurvePlan& plan,
                                                                    ExperimentPool& pool);

}  // namespace rollwick
