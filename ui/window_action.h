// SPDX-License-Identifier: MIT
// Rollwick: an entry of a window's menu that is an action of the window too.
#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

namespace rollwick {

/// A new action named `name` that reads `text`, owned by `window` and added to it, so that its
/// shortcut works anywhere in the window, and added at the end of `menu`.
QAction* AddWindowAction(QWidget& window, QMenu& menu, const QString& name, const QString& text);

}  // namespace rollwick
