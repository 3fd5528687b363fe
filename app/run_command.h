// SPDX-License-Identifier: MIT
// Rollwick: a run thrown from the command line, without a window or a display, for scripts and
// a class's worksheet: --throws N of the dice, or N more of a run saved from the window or from
// here, printed as the chart describes it, and saved as the window saves its run and its counts.
#pragma once

#include "headless_command.h"

namespace rollwick {

/// The run's command: --throws N with --dice, --weights and --labels or --run FILE, --seed,
/// --save-run FILE and --csv FILE. Its work throws flat out as the window does, prints the
/// chart's description, writes the counts' CSV and the run's file when asked, and returns 0, or
/// 1 when a file could not be written, with the system's reason.
HeadlessCommand RunCommand();

}  // namespace rollwick
