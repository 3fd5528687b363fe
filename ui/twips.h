// SPDX-License-Identifier: MIT
// Rollwick: the window's unit. Every place and size is given in twips, 15 to a
// device-independent pixel, so Qt scales the whole window on high-density screens.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>

namespace rollwick {

inline constexpr double kTwipsPerPixel = 15.0;

/// A length in twips as device-independent pixels.
constexpr double fromTwips(double twips) {
    return twips / kTwipsPerPixel;
}

/// A rectangle given in twips, in fractional pixels.
inline QRectF twipsRectF(double left, double top, double width, double height) {
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

/// A control's rectangle given in twips, on whole pixels (the nearest ones).
inline QRect twipsRect(double left, double top, double width, double height) {
    return twipsRectF(left, top, width, height).toRect();
}

/// A line between two points given in twips.
inline QLineF twipsLine(double x1, double y1, double x2, double y2) {
    return {fromTwips(x1), fromTwips(y1), fromTwips(x2), fromTwips(y2)};
}

}  // namespace rollwick
