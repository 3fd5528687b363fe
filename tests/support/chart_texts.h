// SPDX-License-Identifier: MIT
// The texts a window's charts show, for the tests that they read whole.
#pragma once

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>
#include <QWidget>
#include <string>

namespace rollwick::testing {

/// Every text that the charts of `window` show as they are laid out now: titles, axis labels
/// and legends. Qt Charts cuts a text that has no room to a start and "...".
inline QStringList ChartTexts(const QWidget& window) {
    QStringList texts;
    for (const auto* view : window.findChildren<QChartView*>()) {
        for (const QGraphicsItem* item : view->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (text != nullptr && text->isVisible()) texts << text->toPlainText();
        }
    }
    return texts;
}

/// The texts of ChartTexts(window) that are cut short, one after another between " | ".
inline std::string CutShort(const QWidget& window) {
    return ChartTexts(window)
        .filter(QStringLiteral("..."))
        .join(QStringLiteral(" | "))
        .toStdString();
}

}  // namespace rollwick::testing
