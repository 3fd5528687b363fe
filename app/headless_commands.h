// SPDX-License-Identifier: MIT
// Rollwick: the command line's headless work, from whichever of its commands is asked for: the
// options of every one of them, the one that an argument list asks for, and running it.
#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace rollwick {

/// Gives `parser` every headless command's options, each described once with the commands
/// that take it («With --experiments or --throws: …»); --seed is the window's too and is not
/// among them.
void AddHeadlessOptions(QCommandLineParser& parser);

/// True when `arguments` (the program's name first) ask for headless work: one of them is an
/// option that only headless commands take, with its value joined or not. They need no
/// display, so an option given without the command that takes it is refused there too.
bool AsksForHeadlessWork(const QStringList& arguments);

/// Runs the headless command that `arguments` ask for (the first of the table whose own option
/// is given) and returns its exit status. A command line that names no command, an option the
/// command does not take, or a bad or missing value, is refused on one line of standard
/// error with status 2, and nothing runs or is written.
int RunHeadlessCommand(const QStringList& arguments);

}  // namespace rollwick
