// SPDX-License-Identifier: MIT
#include "ui/charts_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/charts_entry.h"

namespace rollwick {
namespace {

/// The function `name` of the module `moduleFile`, loaded once; or, when it cannot be had, a
/// sentence that names `window` (what the function builds), the file and the loader's reason.
template <typename Function>
std::variant<Function, QString> ModuleFunction(const QString& moduleFile, const char* name,
                                               const QString& window) {
    // A QLibrary that goes out of scope leaves its library loaded, as the window made with it
    // needs; nothing here unloads it.
    QLibrary module(moduleFile);
    const auto function = reinterpret_cast<Function>(module.resolve(name));
    if (!function) {
        return QStringLiteral("The %1 could not be loaded from %2: %3")
            .arg(window, QDir::toNativeSeparators(moduleFile), module.errorString());
    }
    return function;
}

}  // namespace

QString ChartsModuleBesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ROLLWICK_CHARTS_MODULE));
}

std::variant<FollowingWindow*, QString> NewConvergenceWindow(QWidget& beside,
                                                             const QString& moduleFile) {
    const auto make = ModuleFunction<NewFollowingWindowFunction>(
        moduleFile, kNewConvergenceWindow, QStringLiteral("convergence window"));
    if (const QString* failure = std::get_if<QString>(&make)) return *failure;
    return std::get<NewFollowingWindowFunction>(make)(&beside);
}

std::variant<FollowingWindow*, QString> NewFacesWindow(QWidget& beside, const QString& moduleFile) {
    const auto make = ModuleFunction<NewFollowingWindowFunction>(
        moduleFile, kNewFacesWindow, QStringLiteral("window of the face tallies"));
    if (const QString* failure = std::get_if<QString>(&make)) return *failure;
    return std::get<NewFollowingWindowFunction>(make)(&beside);
}

std::variant<ExperimentResultsWindow*, QString> NewExperimentResultsWindow(
    QWidget& beside, const QString& moduleFile, const ExperimentPlan& plan, ExperimentPool& pool) {
    const auto make = ModuleFunction<NewExperimentResultsWindowFunction>(
        moduleFile, kNewExperimentResultsWindow, QStringLiteral("results window"));
    if (const QString* failure = std::get_if<QString>(&make)) return *failure;
    return std::get<NewExperimentResultsWindowFunction>(make)(&beside, plan, pool);
}

std::variant<ExperimentResultsWindow*, QString> NewPowerCurveWindow(QWidget& beside,
                                                                    const QString& moduleFile,
                                                                    const PowerCurvePlan& plan,
                                                                    ExperimentPool& pool) {
    const auto make = ModuleFunction<NewPowerCurveWindowFunction>(
        moduleFile, kNewPowerCurveWindow, QStringLiteral("power curve window"));
    if (const QString* failure = std::get_if<QString>(&make)) return *failure;
    return std::get<NewPowerCurveWindowFunction>(make)(&beside, plan, pool);
}

}  // namespace rollwick
