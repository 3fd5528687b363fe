// SPDX-License-Identifier: MIT
// The charts' module as the widget tests load it: the file the build made, whose name the tests'
// target is given as ROLLWICK_CHARTS_MODULE_FILE.
#pragma once

#include <QString>

#ifndef ROLLWICK_CHARTS_MODULE_FILE
#error "the tests' target must name the charts' module's file in ROLLWICK_CHARTS_MODULE_FILE"
#endif

namespace rollwick::testing {

/// The file of the charts' module the build made, for MainWindow::setChartsModule().
inline const QString kModule = QStringLiteral(ROLLWICK_CHARTS_MODULE_FILE);

}  // namespace rollwick::testing
