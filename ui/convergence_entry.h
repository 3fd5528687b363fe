// SPDX-License-Identifier: MIT
// Rollwick: the functions the second windows' module exports, one for each window, as the
// module defines them and the program looks them up: their names and types, said once for both.
#pragma once

#include <QtGlobal>

class QWidget;

/// The functions' names as the module defines them, with C linkage, so that the loader finds
/// them under the names as written.
#define ROLLWICK_NEW_CONVERGENCE_WINDOW RollwickNewConvergenceWindow
#define ROLLWICK_NEW_FACES_WINDOW RollwickNewFacesWindow

namespace rollwick {

class ConvergenceWindow;
class FacesWindow;

/// Each function builds its window for `beside`, which owns it.
using NewConvergenceWindowFunction = ConvergenceWindow* (*)(QWidget* beside);
using NewFacesWindowFunction = FacesWindow* (*)(QWidget* beside);

/// The functions' names as the program looks them up in the module.
inline constexpr char kNewConvergenceWindow[] = QT_STRINGIFY(ROLLWICK_NEW_CONVERGENCE_WINDOW);
inline constexpr char kNewFacesWindow[] = QT_STRINGIFY(ROLLWICK_NEW_FACES_WINDOW);

}  // namespace rollwick
