// SPDX-License-Identifier: MIT
// Rollwick: sizes at a zoom. A window keeps the size of each thing it draws at actual size, and
// every step of the zoom scales from that, never from the size of the step before, so that
// zooming in and back out returns each thing exactly to where it was.
#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QVariant>
#include <utility>

class QWidget;

namespace rollwick {

struct Viewing;

/// `actual` at `zoom` times its size: in points where it is given in points, otherwise in whole
/// pixels (the nearest).
QFont Zoomed(QFont actual, double zoom);

/// `actual` at `zoom` times its size, in whole pixels (the nearest).
QSize Zoomed(const QSizeF& actual, double zoom);

/// `actual` at `zoom` times their widths, in whole pixels (the nearest).
QMargins Zoomed(const QMargins& actual, double zoom);

/// The value `object` keeps under `key` of what it draws at actual size: the first time it is
/// asked for, `now`, which the object keeps from then on. The first zoom of an object, or of a
/// part added to a window later, therefore finds the size it was made with.
template <typename Value>
Value ActualSize(QObject& object, const char* key, const Value& now) {
    const QVariant kept = object.property(key);
    if (kept.isValid()) return kept.value<Value>();
    object.setProperty(key, QVariant::fromValue(now));
    return now;
}

/// The application's font at actual size: as it was before any zoom changed it.
QFont ActualApplicationFont();

/// While it lives, the application's font is ActualApplicationFont(), whatever the zoom, so that
/// a window built meanwhile takes every size it starts from (its controls' fonts, its charts'
/// texts, which the charts copy from the application's font as they are made) at actual size.
/// The application's font is given back as it was when it goes.
class AtActualSize {
  public:
    AtActualSize();
    ~AtActualSize();
    AtActualSize(const AtActualSize&) = delete;
    AtActualSize& operator=(const AtActualSize&) = delete;

  private:
    QFont was_;
};

/// A new `Window` made of `arguments` AtActualSize(), as if the program were at actual size: its
/// first view() then zooms it as it zooms a window opened at actual size.
template <typename Window, typename... Arguments>
Window* BuiltAtActualSize(Arguments&&... arguments) {
    const AtActualSize actual;
    return new Window(std::forward<Arguments>(arguments)...);
}

/// Sets the application's font to ActualApplicationFont() at `viewing`'s zoom. Every window
/// without a font of its own, the dialogs and message boxes, their labels, fields and buttons,
/// and the menus, takes it, and lays itself out at its size.
void ZoomApplicationFont(const Viewing& viewing);

/// Scales the margins and spacing of every layout in `window` but those a ZoomedLayout holds at
/// actual size, and the default size of every
/// table header's sections (its rows' height), to `zoom` times those they had at actual size, so
/// that the room between and within the controls grows with their fonts.
void ZoomLayouts(QWidget& window, double zoom);

}  // namespace rollwick
