// SPDX-License-Identifier: MIT
// The texts a window shows, for the tests that they read whole: its charts' texts, its labels
// and its tables' columns.
#pragma once

#include <QAbstractItemView>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QScrollBar>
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

/// The shown labels of `window` that have less room than their text needs, by their texts: a
/// wrapped one too low for its lines, another too narrow for its line.
inline QStringList LabelsCut(const QWidget& window) {
    QStringList cut;
    for (const auto* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits) cut << label->text();
    }
    return cut;
}

/// The shown tables and lists of `window` whose columns or rows take more room than they have,
/// so that a scroll bar hides part of them, by their object names.
inline QStringList TablesCut(const QWidget& window) {
    QStringList cut;
    for (const auto* view : window.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible()) continue;
        if (view->horizontalScrollBar()->maximum() > 0) {
            cut << view->objectName() + QStringLiteral(" columns");
        }
        if (view->verticalScrollBar()->maximum() > 0) {
            cut << view->objectName() + QStringLiteral(" rows");
        }
    }
    return cut;
}

/// The texts of `window` that are cut short, as it is laid out now: those of ChartTexts(window)
/// that end in "...", LabelsCut() and TablesCut(), one after another between " | ".
inline std::string CutShort(const QWidget& window) {
    return (ChartTexts(window).filter(QStringLiteral("...")) + LabelsCut(window) +
            TablesCut(window))
        .join(QStringLiteral(" | "))
        .toStdString();
}

}  // namespace rollwick::testing
