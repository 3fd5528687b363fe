// SPDX-License-Identifier: MIT
// The second windows' menus opened from the keyboard, as their tests open them.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTest>

namespace rollwick::testing {

/// Opens the menu named `menuName` of the shown `window` with the Menu key at its first chart,
/// then with Shift+F10 with the chart focused, and expects the second where the first opened
/// it. Returns the texts of its entries (none when it did not open), and leaves it closed.
inline QStringList MenuOpenedByShiftF10(QWidget& window, const char* menuName) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* menu = window.findChild<QMenu*>(QLatin1String(menuName));
    QChartView* chart = window.findChildren<QChartView*>().value(0);
    if (menu == nullptr || chart == nullptr) {
        ADD_FAILURE() << "no menu " << menuName << " or no chart";
        return {};
    }
    const QPoint middle = chart->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, chart->mapToGlobal(middle));
    QApplication::sendEvent(chart, &menuKey);
    if (!menu->isVisible()) {
        ADD_FAILURE() << "the Menu key does not open " << menuName;
        return {};
    }
    const QRect byTheMenuKey = menu->geometry();
    menu->close();

    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier);
    if (!menu->isVisible()) {
        ADD_FAILURE() << "Shift+F10 does not open " << menuName
                      << ": a chart that opens no menu of its own leaves it to the window";
        return {};
    }
    EXPECT_EQ(menu->geometry(), byTheMenuKey) << "it opens at the focused chart";
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    menu->close();
    return texts;
}

}  // namespace rollwick::testing
