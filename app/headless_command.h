// SPDX-License-Identifier: MIT
// Rollwick: the work the program does without a window, each kind asked for by an option of its
// own (--experiments and the rest), and the table of them that the command line reads: which
// options each takes, how its usage goes and what runs it.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "dice_options.h"

namespace rollwick {

/// One option of the headless commands: its name without the dashes, its value's name and what
/// it does, said without the commands that take it (the help names them).
struct HeadlessOption {
    QString name;
    QString valueName;
    QString description;
};

/// One kind of headless work.
struct HeadlessCommand {
    /// The option that asks for it, taking a value named `leadingValue` and doing `description`.
    HeadlessOption leading;
    /// The other options it takes, by name: shared ones (dice_options.h) or its own, which
    /// `own` describes.
    QStringList takes;
    std::vector<HeadlessOption> own;
    /// How its command line goes, for its usage errors.
    QString usage;
    /// Reads its values from `read` once its command line has parsed, and returns the work,
    /// which runs only when `read` refused none of them and returns the exit status.
    std::function<std::function<int()>(OptionReader& read)> prepare;
};

}  // namespace rollwick
