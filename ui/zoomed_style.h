// SPDX-License-Identifier: MIT
// Rollwick: the application's style at a zoom, for the windows laid out from their controls'
// sizes: the room the style leaves around each control's text grows with the text's font.
#pragma once

class QWidget;

namespace rollwick {

/// Gives `window` and every widget in it the application's style with every length it sets
/// (its metrics, such as frames, margins, a header's rows, and the room around a control's
/// contents) `zoom` times as long; at a zoom of 1, the application's own style, as before any
/// zoom. The styles, one for each zoom asked for, live as long as the application.
void ZoomStyle(QWidget& window, double zoom);

}  // namespace rollwick
