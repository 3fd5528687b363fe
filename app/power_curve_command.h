// SPDX-License-Identifier: MIT
// Rollwick: the power curve from the command line, without a window or a display: --power-curve
// and the dice, the experiments at each of its numbers of throws printed as the power curve
// window words them, and its table written to a CSV file when asked.
#pragma once

#include "headless_command.h"

namespace rollwick {

/// The power curve's command: --power-curve with --experiments K (kPowerCurveExperiments unless
/// given), the dice's options, --threads and --csv. Its work prints the seed, the curve's heading
/// and one line per point on standard output (and writes the CSV when asked) and returns 0, or 1
/// when the CSV could not be written, with the system's reason. Dice that no number of throws
/// tells from those they are tested against have no curve: their command line is refused.
HeadlessCommand PowerCurveCommand();

}  // namespace rollwick
