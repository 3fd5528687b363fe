// SPDX-License-Identifier: MIT
// Rollwick: the window's unit. Every place and size is given in twips, 15 to a
// device-independent pixel at the window's actual size, so Qt scales the whole window on
// high-density screens. The zoom is the one factor applied here, where twips become pixels: every
// place and size of the main window is formed from its twips at the zoom in force, never by
// scaling pixels already rounded, so that each scales by the same factor.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cmath>

#include "sim/histogram.h"

namespace rollwick {

/// A length in twips as device-independent pixels at `zoom` (1.0 at the actual size).
constexpr double FromTwips(double twips, double zoom) {
    return twips * zoom / kTwipsPerPixel;
}

/// A rectangle given in twips, in fractional pixels at `zoom`.
inline QRectF TwipsRectF(double left, double top, double width, double height, double zoom) {
    return {FromTwips(left, zoom), FromTwips(top, zoom), FromTwips(width, zoom),
            FromTwips(height, zoom)};
}

/// A control's rectangle given in twips, on whole pixels (the nearest ones) at `zoom`.
inline QRect TwipsRect(double left, double top, double width, double height, double zoom) {
    return TwipsRectF(left, top, width, height, zoom).toRect();
}

/// A rectangle given in twips for a control that shows a text, at `zoom`: its corner on the
/// nearest pixel, as TwipsRect(), and its size the whole pixels that hold the size in twips. A
/// font does not grow quite in step with the zoom at every size (its glyphs keep to whole
/// pixels), so a text that fills its control at the actual size needs the part of a pixel more
/// that rounding to the nearest would take away.
inline QRect TwipsTextRect(double left, double top, double width, double height, double zoom) {
    // Less a trifle, so that a size of whole pixels in twips stays as it is despite rounding.
    constexpr double kTrifle = 1e-6;
    return {TwipsRect(left, top, width, height, zoom).topLeft(),
            QSize(static_cast<int>(std::ceil(FromTwips(width, zoom) - kTrifle)),
                  static_cast<int>(std::ceil(FromTwips(height, zoom) - kTrifle)))};
}

/// A line between two points given in twips, at `zoom`.
inline QLineF TwipsLine(double x1, double y1, double x2, double y2, double zoom) {
    return {FromTwips(x1, zoom), FromTwips(y1, zoom), FromTwips(x2, zoom), FromTwips(y2, zoom)};
}

}  // namespace rollwick
