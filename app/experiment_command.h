// SPDX-License-Identifier: MIT
// Rollwick: the experiment repeated from the command line, without a window or a display:
// --experiments K --throws N and the dice, printed as the results window words them, and the
// table written to a CSV file when asked.
#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace rollwick {

/// The option that asks for the experiments rather than the window.
inline constexpr char kExperimentsOptionName[] = "experiments";

/// Gives `parser` the experiments' options: --experiments, --throws, --dice, --weights,
/// --labels, --against, --threads and --csv (--seed is the window's too).
void AddExperimentOptions(QCommandLineParser& parser);

/// True when `arguments` (the program's name first) ask for the experiments: one of them is an
/// option of the experiments alone, such as --experiments or --throws, with its value joined or
/// not. They need no display, so even one of them given without --experiments is refused there.
bool AsksForExperiments(const QStringList& arguments);

/// Runs the experiments that `arguments` ask for and returns the exit status: 0 with the shares
/// printed on standard output (and the CSV written when asked), 2 with one line on standard
/// error naming a bad or missing value, nothing run and nothing written, 1 when the CSV could
/// not be written, with the system's reason; kInterruptedStatus (130) when Ctrl+C stopped them,
/// with nothing written. On a terminal, standard error shows their progress meanwhile.
int RunExperimentsCommand(const QStringList& arguments);

}  // namespace rollwick
