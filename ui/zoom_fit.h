// SPDX-License-Identifier: MIT
// Rollwick: how large a window may be zoomed on its screen. No window is made larger than the
// screen's available area, so the largest step that fits is the last one offered.
#pragma once

#include <QSize>

namespace rollwick {

/// `actual`, a window's size in pixels at the actual size, at `zoom` (1.0 at the actual size),
/// on whole pixels: the nearest ones.
QSize ZoomedSize(const QSize& actual, double zoom);

/// The greatest of kZoomSteps at which a window of `actual` size, whose frame adds `frame` to
/// it, lies wholly within an `available` area: ZoomedSize() plus the frame at most as wide and as
/// high as the area. The least step, the actual size, where none fits: a window is never made
/// smaller than that.
int LargestFittingZoom(const QSize& actual, const QSize& frame, const QSize& available);

}  // namespace rollwick
