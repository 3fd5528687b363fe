// SPDX-License-Identifier: MIT
// The convergence window's module: the one function the program looks up in it.
#include <type_traits>

#include "ui/convergence/charted_convergence_window.h"

extern "C" Q_DECL_EXPORT rollwick::ConvergenceWindow* RollwickNewConvergenceWindow(
    QWidget* beside) {
    static_assert(std::is_same_v<decltype(&RollwickNewConvergenceWindow),
                                 rollwick::NewConvergenceWindowFunction>);
    return new rollwick::ChartedConvergenceWindow(*beside);
}
