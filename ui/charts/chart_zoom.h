// SPDX-License-Identifier: MIT
// Rollwick: the charts of a second window drawn at a zoom.
#pragma once

class QWidget;

namespace rollwick {

/// Scales what every chart of `window` draws to `zoom` times its actual size: the fonts of its
/// title, legend, axes' labels and axes' titles, the widths of its series', bars' and axes' pens,
/// the size of its marks, and its margins. The actual sizes are those each of them had when it was
/// first zoomed (ActualSize() in ui/zoomed.h): a window zooms its charts as it is made, and again a
/// series it adds later. Cosmetic pens (of width 0) are drawn a pixel wide at every zoom, as they
/// are chosen to be; only the sizes change, never a colour or a style.
void ZoomCharts(QWidget& window, double zoom);

}  // namespace rollwick
