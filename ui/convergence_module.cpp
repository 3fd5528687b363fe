// SPDX-License-Identifier: MIT
#include "ui/convergence_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/convergence_entry.h"

namespace rollwick {

QString ConvergenceModuleBesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ROLLWICK_CONVERGENCE_MODULE));
}

std::variant<ConvergenceWindow*, QString> NewConvergenceWindow(QWidget& beside,
                                                               const QString& moduleFile) {
    // A QLibrary that goes out of scope leaves its library loaded, as the window made with it
    // needs; nothing here unloads it.
    QLibrary module(moduleFile);
    const auto make =
        reinterpret_cast<NewConvergenceWindowFunction>(module.resolve(kNewConvergenceWindow));
    if (!make) {
        return QStringLiteral("The convergence window could not be loaded from %1: %2")
            .arg(QDir::toNativeSeparators(moduleFile), module.errorString());
    }
    return make(&beside);
}

}  // namespace rollwick
