// SPDX-License-Identifier: MIT
#include "ui/window_action.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace rollwick {

QAction* AddWindowAction(QWidget& window, QMenu& menu, const QString& name, const QString& text) {
    auto* action = new QAction(text, &window);
    action->setObjectName(name);
    window.addAction(action);
    menu.addAction(action);
    return action;
}

}  // namespace rollwick
