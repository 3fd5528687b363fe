// SPDX-License-Identifier: MIT
#include "ui/place_beside.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include "readouts/window_placement.h"

namespace rollwick {
namespace {

ScreenRect ScreenRectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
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

}  // namespace rollwick
