// SPDX-License-Identifier: MIT
// Rollwick: real dice's throws tested from the command line, without a window or a display:
// --test-throws FILE and the dice, the file read as Open Throws… reads it, and the tests the
// windows give printed one a line.
#pragma once

#include "headless_command.h"

namespace rollwick {

/// The command --test-throws FILE with the dice's options (--dice, --labels, --weights,
/// --against). A file that cannot be read or is refused is refused as a bad value is, on one
/// line with status 2. Its work prints what was read, the fit of the sums, the evidence and the
/// face test against the dice tested against, and returns 0.
HeadlessCommand TestThrowsCommand();

}  // namespace rollwick
