// SPDX-License-Identifier: MIT
#include "ui/press_watcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace rollwick {

namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Other;
    }
}

}  // namespace

PressWatcher::PressWatcher(QWidget* target, std::function<void(MouseButton)> onPress)
    : QObject(target), onPress_(std::move(onPress)) {
    target->installEventFilter(this);
}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Qt delivers the second press of a double click as its own event type; it is a press
    // all the same, so quick presses each count.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        onPress_(ButtonOf(static_cast<QMouseEvent*>(event)->button()));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rollwick
