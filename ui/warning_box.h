// SPDX-License-Identifier: MIT
// Rollwick: a warning over a window, opened without waiting for it to close.
#pragma once

class QString;
class QWidget;

namespace rollwick {

/// Shows `text`, plain text and never markup, in a warning box named `objectName` over
/// `parent`, window-modal; returns at once, and the box is deleted once closed.
void ShowWarning(QWidget& parent, const char* objectName, const QString& text);

}  // namespace rollwick
