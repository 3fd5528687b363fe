// SPDX-License-Identifier: MIT
// Rollwick: the experiment repeated from the command line, without a window or a display:
// --experiments K --throws N and the dice, printed as the results window words them, and the
// table written to a CSV file when asked.
#pragma once

#include "headless_command.h"

namespace rollwick {

/// The experiments' command: --experiments K --throws N with the dice's options, --threads and
/// --csv. Its work prints the shares on standard output (and writes the CSV when asked) and
/// returns 0, or 1 when the CSV could not be written, with the system's reason.
HeadlessCommand ExperimentsCommand();

}  // namespace rollwick
