// SPDX-License-Identifier: MIT
#include "ui/convergence_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/convergence_entry.h"

namespace rollwick {
namespace {

/// The window that the function `name` of the module `moduleFile`, of type `Make`, builds for
/// `beside`; or why there is none, naming the window as `title` does.
template <typename Make>
auto NewWindow(QWidget& beside, const QString& moduleFile, const char* name, const char* title)
    -> std::variant<decltype(std::declval<Make>()(nullptr)), QString> {
    // A QLibrary that goes out of scope leaves its library loaded, as the window made with it
    // needs; nothing here unloads it.
    QLibrary module(moduleFile);
    const auto make = reinterpret_cast<Make>(module.resolve(name));
    if (!make) {
        return QStringLiteral("The %1 could not be loaded from %2: %3")
            .arg(QLatin1String(title), QDir::toNativeSeparators(moduleFile), module.errorString());
    }
    return make(&beside);
}

}  // namespace

QString ConvergenceModuleBesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ROLLWICK_CONVERGENCE_MODULE));
}

std::variant<ConvergenceWindow*, QString> NewConvergenceWindow(QWidget& beside,
                                                               const QString& moduleFile) {
    return NewWindow<NewConvergenceWindowFunction>(beside, moduleFile, kNewConvergenceWindow,
                                                   "convergence window");
}

std::variant<FacesWindow*, QString> NewFacesWindow(QWidget& beside, const QString& moduleFile) {
    return NewWindow<NewFacesWindowFunction>(beside, moduleFile, kNewFacesWindow,
                                             "window of the face tallies");
}

}  // namespace rollwick
