// SPDX-License-Identifier: MIT
#include "ui/charts/chart_zoom.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPen>
#include <QScatterSeries>
#include <QXYSeries>

#include "ui/zoomed.h"

namespace rollwick {
namespace {

/// `pen` as wide as `zoom` times the width `object` keeps under `key`.
QPen ZoomedPen(QObject& object, const char* key, QPen pen, double zoom) {
    pen.setWidthF(ActualSize(object, key, pen.widthF()) * zoom);
    return pen;
}

void ZoomAxis(QAbstractAxis& axis, double zoom) {
    axis.setLabelsFont(Zoomed(ActualSize(axis, "actualLabelsFont", axis.labelsFont()), zoom));
    axis.setTitleFont(Zoomed(ActualSize(axis, "actualTitleFont", axis.titleFont()), zoom));
    axis.setLinePen(ZoomedPen(axis, "actualLineWidth", axis.linePen(), zoom));
    axis.setGridLinePen(ZoomedPen(axis, "actualGridLineWidth", axis.gridLinePen(), zoom));
    axis.setMinorGridLinePen(
        ZoomedPen(axis, "actualMinorGridLineWidth", axis.minorGridLinePen(), zoom));
}

void ZoomSeries(QAbstractSeries& series, double zoom) {
    if (auto* marks = qobject_cast<QScatterSeries*>(&series)) {
        marks->setMarkerSize(ActualSize(*marks, "actualMarkerSize", marks->markerSize()) * zoom);
    }
    if (auto* line = qobject_cast<QXYSeries*>(&series)) {
        line->setPen(ZoomedPen(*line, "actualPenWidth", line->pen(), zoom));
    } else if (auto* area = qobject_cast<QAreaSeries*>(&series)) {
        area->setPen(ZoomedPen(*area, "actualPenWidth", area->pen(), zoom));
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(&series)) {
        for (QBarSet* set : bars->barSets()) {
            set->setPen(ZoomedPen(*set, "actualPenWidth", set->pen(), zoom));
        }
    }
}

void ZoomChart(QChart& chart, double zoom) {
    chart.setTitleFont(Zoomed(ActualSize(chart, "actualTitleFont", chart.titleFont()), zoom));
    QLegend& legend = *chart.legend();
    legend.setFont(Zoomed(ActualSize(legend, "actualFont", legend.font()), zoom));
    chart.setMargins(Zoomed(ActualSize(chart, "actualMargins", chart.margins()), zoom));
    for (QAbstractAxis* axis : chart.axes()) ZoomAxis(*axis, zoom);
    for (QAbstractSeries* series : chart.series()) ZoomSeries(*series, zoom);
}

}  // namespace

void ZoomCharts(QWidget& window, double zoom) {
    for (QChartView* view : window.findChildren<QChartView*>()) ZoomChart(*view->chart(), zoom);
}

}  // namespace rollwick
