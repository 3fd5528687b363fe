// SPDX-License-Identifier: MIT
// Rollwick: where a second window of the program opens on the screen.
#pragma once

class QWidget;

namespace rollwick {

/// Moves the top-level `window` beside the shown main window `main`, wholly on the available
/// area of `main`'s screen, as PlacementBeside() (readouts/window_placement.h) says; a window
/// larger than that area is first made as small as its minimum size allows to fit it. A window
/// not yet shown has no frame of its own, so its frame is taken to be as wide as `main`'s: the
/// same window manager decorates both.
void PlaceBeside(QWidget& window, const QWidget& main);

}  // namespace rollwick
