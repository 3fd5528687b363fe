// SPDX-License-Identifier: MIT
// Rollwick: the one function the convergence window's module exports, as the module defines it
// and the program looks it up: its name and its type, said once for both.
#pragma once

#include <QtGlobal>

class QWidget;

/// The function's name as the module defines it, with C linkage, so that the loader finds it
/// under the name as written.
#define ROLLWICK_NEW_CONVERGENCE_WINDOW RollwickNewConvergenceWindow

namespace rollwick {

class ConvergenceWindow;

/// The function: it builds the convergence window for `beside`, which owns it.
using NewConvergenceWindowFunction = ConvergenceWindow* (*)(QWidget* beside);

/// The function's name as the program looks it up in the module.
inline constexpr char kNewConvergenceWindow[] = QT_STRINGIFY(ROLLWICK_NEW_CONVERGENCE_WINDOW);

}  // namespace rollwick
