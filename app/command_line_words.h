// SPDX-License-Identifier: MIT
// Rollwick: what the program says of a command line it does not take, the same whether the
// window or the experiments were asked for: one line on standard error, and exit status 2.
#pragma once

#include <QString>

namespace rollwick {

/// The exit status for an argument the program does not take.
inline constexpr int kUsageErrorStatus = 2;

/// `typed` on one line, whatever it holds: each control character reads '?'.
QString OnOneLine(QString typed);

/// Prints «rollwick: `reason` Usage: `usage`» on one line of standard error, and returns
/// kUsageErrorStatus.
int ReportUsageError(const QString& reason, const char* usage);

/// Why `typed`, the first argument that is no option, is refused; `typed` on one line.
QString UnexpectedArgumentReason(const QString& typed);

/// `typed`, a file named on the command line, found from the folder the rollwick command was
/// started in (ROLLWICK_CALLED_FROM), since the command starts the program in the pictures'
/// folder; as typed when the program was started directly. Empty stays empty.
QString FileAsTyped(const QString& typed);

/// Why `typed`, given to --seed, is refused: it is no decimal number from 0 to kLargestSeed.
QString NotASeedReason(const QString& typed);

/// The zoom's steps as the command line takes them: "100, 125, 150, 175 or 200".
QString ZoomStepsText();

/// Why `typed`, given to --zoom, is refused: it is none of kZoomSteps.
QString NotAZoomReason(const QString& typed);

}  // namespace rollwick
