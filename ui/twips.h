// SPDX-License-Identifier: MIT
// Rollwick: the window's unit. Every place and size is given in twips, 15 to a
// device-independent pixel, so Qt scales the whole window on high-density screens.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>

#include "sim/histogram.h"

namespace rollwick {

/// A length in twips as device-independent pixels.
constexpr double FromTwips(double twips) {
    return twips / kTwipsPerPixel;
}

/// A rectangle given in twips, in fractional pixels.
inline QRectF TwipsRectF(double left, double top, double width, double height) {
    return {FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height)};
}

/// A control's rectangle given in twips, on whole pixels (the nearest ones).
inline QRect TwipsRect(double left, double top, double width, double height) {
    return TwipsRectF(left, top, width, height).toRect();
}

/// A line between two points given in twips.
inline QLineF TwipsLine(double x1, double y1, double x2, double y2) {
    return {FromTwips(x1), FromTwips(y1), FromTwips(x2), FromTwips(y2)};
}

}  // namespace rollwick
