// SPDX-License-Identifier: MIT
// What the zoom tests measure of a second window: where each control lies, and the sizes of
// what its charts draw.
#pragma once

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QRect>
#include <QScatterSeries>
#include <QString>
#include <QWidget>
#include <QXYSeries>
#include <vector>

namespace rollwick::testing {

/// A shown control of a window and its rectangle in the window's coordinates.
struct PlacedControl {
    QString name;  ///< its class and object name
    QRect rect;
    const QWidget* control = nullptr;

    friend bool operator==(const PlacedControl& one, const PlacedControl& other) {
        return one.name == other.name && one.rect == other.rect;
    }
};

/// Every shown control of `window`, in the order the window holds them.
inline std::vector<PlacedControl> PlacedControls(const QWidget& window) {
    std::vector<PlacedControl> placed;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible()) continue;
        placed.push_back(
            {QString::fromLatin1(child->metaObject()->className()) + u'/' + child->objectName(),
             QRect(child->mapTo(&window, QPoint(0, 0)), child->size()), child});
    }
    return placed;
}

/// A size a chart of a window draws something at, and what it is.
struct ChartSize {
    QString what;
    double size = 0.0;

    friend bool operator==(const ChartSize&, const ChartSize&) = default;
};

inline double PointsOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

/// The sizes every chart of `window` draws at: the fonts of its title, legend and axes, the
/// widths of its axes', series' and bars' pens, its marks and its margins.
inline std::vector<ChartSize> ChartSizes(const QWidget& window) {
    std::vector<ChartSize> sizes;
    const auto add = [&sizes](const QObject& of, const char* what, double size) {
        sizes.push_back({of.objectName() + u' ' + QLatin1String(what), size});
    };
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        const QChart& chart = *view->chart();
        add(chart, "title font", PointsOf(chart.titleFont()));
        add(chart, "legend font", PointsOf(chart.legend()->font()));
        add(chart, "left margin", chart.margins().left());
        add(chart, "top margin", chart.margins().top());
        for (const QAbstractAxis* axis : chart.axes()) {
            add(*axis, "labels font", PointsOf(axis->labelsFont()));
            add(*axis, "title font", PointsOf(axis->titleFont()));
            add(*axis, "line", axis->linePen().widthF());
            add(*axis, "grid", axis->gridLinePen().widthF());
        }
        for (const QAbstractSeries* series : chart.series()) {
            if (const auto* marks = qobject_cast<const QScatterSeries*>(series)) {
                add(*marks, "marks", marks->markerSize());
            }
            if (const auto* line = qobject_cast<const QXYSeries*>(series)) {
                add(*line, "pen", line->pen().widthF());
            } else if (const auto* area = qobject_cast<const QAreaSeries*>(series)) {
                add(*area, "pen", area->pen().widthF());
            } else if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series)) {
                for (const QBarSet* set : bars->barSets()) add(*set, "pen", set->pen().widthF());
            }
        }
    }
    return sizes;
}

}  // namespace rollwick::testing
