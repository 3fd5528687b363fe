// SPDX-License-Identifier: MIT
// Rollwick: where a second window of the program opens on the screen.
#pragma once

#include <QSize>

class QWidget;

namespace rollwick {

/// Moves the top-level `window` beside the shown main window `main`, wholly on the available
/// area of `main`'s screen, as PlacementBeside() (readouts/window_placement.h) says; a window
/// larger than that area is first made as small as its minimum size allows to fit it. A window
/// not yet shown has no frame of its own, so its frame is taken to be as wide as `main`'s: the
/// same window manager decorates both.
void PlaceBeside(QWidget& window, const QWidget& main);

/// The largest size the top-level `window`, owned by the main window `main`, may take with its
/// frame wholly on the available area of its screen: that area less its frame. Hidden, it has
/// neither a frame nor a screen of its own to go by, and takes `main`'s, as PlaceBeside() does.
QSize RoomOnScreen(const QWidget& window, const QWidget& main);

/// Moves the top-level `window`, owned by `main`, as little as brings its frame wholly onto the
/// available area of its screen, as after it has grown; a window as large as that area starts
/// at the area's left or top edge, so that its title bar stays on the screen.
void KeepOnScreen(QWidget& window, const QWidget& main);

}  // namespace rollwick
