// SPDX-License-Identifier: MIT
#include "ui/charts/chart_theme.h"

#include <QAbstractAxis>
#include <QBrush>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QXYSeries>

namespace rollwick {

void ColourChart(QChart& chart, const Colours& colours) {
    chart.setBackgroundBrush(colours.chartBackground);
    chart.setTitleBrush(colours.chartText);
    // Each entry's label, rather than the legend's: the legend gives its label colour to the
    // border of every entry's mark too, which could not be given back.
    for (QLegendMarker* marker : chart.legend()->markers()) {
        marker->setLabelBrush(colours.chartText);
    }
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(colours.chartText);
        axis->setTitleBrush(colours.chartText);
        axis->setLinePenColor(colours.axisLine);
        axis->setGridLineColor(colours.grid);
        axis->setMinorGridLineColor(colours.minorGrid);
    }
}

void Stroke(QXYSeries& line, const QColor& colour, double pixels) {
    // A new pen rather than the line's own: one that the chart's theme gave a line on its
    // adding carries the theme's caps and joins, where every line of the windows has a plain
    // pen's.
    line.setPen(QPen(colour, pixels, line.pen().style()));
}

}  // namespace rollwick
