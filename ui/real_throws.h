// SPDX-License-Identifier: MIT
// Rollwick: Open Throws…, real dice's throws read from a file: the file asked for, read no
// further than a file of throws may be, and a refusal said over the window.
#pragma once

#include <QString>
#include <optional>

#include "readouts/throws_text.h"

class QWidget;

namespace rollwick {

/// Asks in an open dialog over `parent`, starting in `folder`, for a file of throws. Returns the
/// name chosen, or an empty string when the dialog is cancelled.
QString AskThrowsFileName(QWidget& parent, const QString& folder);

/// The throws of `dice` that the file `fileName` holds (ReadThrows()), or none when it cannot be
/// read or is refused: then a message box over `parent`, named "throwsRefused" and opened
/// window-modal without waiting for it to close, says why in one sentence.
std::optional<EnteredThrows> ThrowsFromFile(QWidget& parent, const QString& fileName,
                                            const ThrownDice& dice);

}  // namespace rollwick
