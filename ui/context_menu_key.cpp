// SPDX-License-Identifier: MIT
#include "ui/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace rollwick {

void OpenContextMenuOnShiftF10(QWidget& window) {
    // A shortcut rather than a filter of key presses: a control that takes every key it is
    // given (an edit box, a chart view) sees the shortcut only after the window does, and a
    // shortcut adds no action to the window's own list.
    auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    key->setObjectName(QStringLiteral("contextMenuKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, [&window] {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != &window) target = &window;
        const QPoint middle = target->rect().center();
        // Sent as the toolkit sends the Menu key's request: the application passes it on to the
        // parents while each one leaves it.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, target->mapToGlobal(middle));
        QApplication::sendEvent(target, &request);
    });
}

}  // namespace rollwick
