// SPDX-License-Identifier: MIT
// Rollwick: Open Throws…, real dice's throws read from a file: the file asked for, read no
// further than a file of throws may be, and a refusal said over the window. The command line's
// --test-throws reads its file here too.
#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "readouts/throws_text.h"

class QWidget;

namespace rollwick {

/// Asks in an open dialog over `parent`, starting in `folder`, for a file of throws. Returns the
/// name chosen, or an empty string when the dialog is cancelled.
QString AskThrowsFileName(QWidget& parent, const QString& folder);

/// The throws of `dice` that the file `fileName` holds (ReadThrows()), read no further than one
/// byte past kMostThrowsTextBytes; or, when it cannot be read or is refused, why, in one
/// sentence: the system's reason, or the reader's refusal naming the line. The window and the
/// command line both read a file of throws through it.
std::variant<EnteredThrows, QString> ThrowsOfFile(const QString& fileName, const ThrownDice& dice);

/// ThrowsOfFile(), for the window: when the file cannot be read or is refused, a message box
/// over `parent`, named "throwsRefused" and opened window-modal without waiting for it to close,
/// says why, and there are no throws.
std::optional<EnteredThrows> ThrowsFromFile(QWidget& parent, const QString& fileName,
                                            const ThrownDice& dice);

}  // namespace rollwick
