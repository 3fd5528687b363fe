// SPDX-License-Identifier: MIT
// Rollwick: Shift+F10, the desktops' other key for a context menu, beside the Menu key.
#pragma once

class QWidget;

namespace rollwick {

/// Makes Shift+F10 anywhere in `window` do what the Menu key does: a context menu request from
/// the keyboard, at the middle of the control that has the focus (at `window` itself when none
/// of its controls has it), which goes up from that control to the window until one of them
/// opens a menu. Keyboards without a Menu key reach every window's menu this way. The key
/// belongs to `window`, which owns what this adds; call it once per window.
void OpenContextMenuOnShiftF10(QWidget& window);

}  // namespace rollwick
