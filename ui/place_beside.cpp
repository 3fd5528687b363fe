// SPDX-License-Identifier: MIT
#include "ui/place_beside.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "readouts/window_placement.h"

namespace rollwick {
namespace {

ScreenRect ScreenRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

/// The window whose frame and screen `window` takes: its own while shown, `main`'s otherwise.
const QWidget& FramedLike(const QWidget& window, const QWidget& main) {
    return window.isVisible() ? window : main;
}

QSize FrameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

/// Along one edge of the screen, where a window `length` long that starts at `start` starts
/// once moved as little as ends it within the `room` from `low`: at `low` where it is longer.
int KeptWithin(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& main) {
    const QRect available = main.screen()->availableGeometry();
    const QRect mainFrame = main.frameGeometry();
    const QSize frame = mainFrame.size() - main.size();
    window.resize(window.size().boundedTo(available.size() - frame));
    const QSize framed = window.size() + frame;
    const ScreenRect placed = PlacementBeside(ScreenRectOf(mainFrame), framed.width(),
                                              framed.height(), ScreenRectOf(available));
    window.move(placed.left, placed.top);
}

QSize RoomOnScreen(const QWidget& window, const QWidget& main) {
    const QWidget& framed = FramedLike(window, main);
    return framed.screen()->availableGeometry().size() - FrameOf(framed);
}

void KeepOnScreen(QWidget& window, const QWidget& main) {
    const QWidget& framed = FramedLike(window, main);
    const QRect available = framed.screen()->availableGeometry();
    const QSize size = window.size() + FrameOf(framed);
    const QPoint at = window.pos();
    window.move(KeptWithin(at.x(), size.width(), available.left(), available.width()),
                KeptWithin(at.y(), size.height(), available.top(), available.height()));
}

}  // namespace rollwick
