// SPDX-License-Identifier: MIT
// Rollwick: the mouse buttons as the press handlers take them.
#pragma once

namespace rollwick {

/// The button of a press. A left press raises what the control shows and a right press lowers
/// it; a press of any other button is none of these, and no handler acts on it.
enum class MouseButton { Left, Right, Other };

}  // namespace rollwick
