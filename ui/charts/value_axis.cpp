// SPDX-License-Identifier: MIT
#include "ui/charts/value_axis.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLogValueAxis>
#include <QValueAxis>
#include <cmath>

namespace rollwick {
namespace {

/// The room Qt Charts keeps either side of each label of an axis within its share of the axis,
/// in pixels, and one more for its rounding of where the label stands.
constexpr double kLabelPadding = 4.0 + 1.0;

/// Draws `labels`, the axis below `throws` that labels it, over the same range, at a power of ten
/// every DecadeStride() decades for the room `chart`'s plot gives them, after the stride it is
/// drawn at: its base is that power of ten, so that its labels stand on the decades that are
/// whole multiples of the stride. Only a change is set: each lays the chart out again.
void LabelDecades(const QChart& chart, const QLogValueAxis& throws, QLogValueAxis& labels) {
    if (throws.max() <= throws.min()) return;  // no range yet
    const QFontMetricsF metrics(labels.labelsFont());
    const DecadeRoom room{.low = throws.min(),
                          .high = throws.max(),
                          .length = chart.plotArea().width(),
                          .gap = metrics.horizontalAdvance(QStringLiteral("00")),
                          .padding = kLabelPadding};
    const auto drawn = static_cast<int>(std::lround(std::log10(labels.base())));
    const int stride = DecadeStride(room, drawn, [&](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    });
    const double base = std::pow(10.0, stride);
    if (labels.base() != base) labels.setBase(base);
    if (labels.min() != room.low || labels.max() != room.high) {
        labels.setRange(room.low, room.high);
    }
}

/// A new logarithmic axis added to `chart` below `throws` that draws only the labels of its
/// decades, grouped as every count of the program (DecadeText), every DecadeStride() of them,
/// and `title`; it is drawn again as the range, the plot or the labels' font changes.
void AddDecadeLabels(QChart& chart, const QLogValueAxis& throws, const QString& title) {
    auto* labels = new QLogValueAxis;
    // printf's flag for digits grouped in thousands, which Qt writes with a comma in every
    // locale, as DecadeText() and GroupedCount() do.
    labels->setLabelFormat(QStringLiteral("%'.0f"));
    labels->setMinorTickCount(0);
    labels->setLineVisible(false);
    labels->setGridLineVisible(false);
    labels->setTitleText(title);
    chart.addAxis(labels, Qt::AlignBottom);
    const auto relabel = [&chart, &throws, labels] { LabelDecades(chart, throws, *labels); };
    QObject::connect(&throws, &QLogValueAxis::rangeChanged, labels, relabel);
    QObject::connect(&chart, &QChart::plotAreaChanged, labels, relabel);
    QObject::connect(labels, &QAbstractAxis::labelsFontChanged, labels, relabel);
    relabel();
}

}  // namespace

QValueAxis* AddValueAxis(QChart& chart, const QString& title, Qt::Alignment alignment) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    // The ticks stand at whole multiples of their step from a tick of it, wherever the axis's
    // ends lie (ShowRange).
    axis->setTickType(QValueAxis::TicksDynamic);
    chart.addAxis(axis, alignment);
    return axis;
}

QLogValueAxis* AddThrowsAxis(QChart& chart, const QString& title) {
    constexpr int kMultiplesBetween = 8;  // 2 to 9 times the decade
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setMinorTickCount(kMultiplesBetween);
    // Its own labels would stand at every decade, however close, and read in the C library's
    // exponents past 10^5; the axis below it labels the decades instead.
    axis->setLabelsVisible(false);
    chart.addAxis(axis, Qt::AlignBottom);
    AddDecadeLabels(chart, *axis, title);
    return axis;
}

void ShowTicks(QValueAxis& axis, const AxisTicks& ticks) {
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(ticks.decimals));
    axis.setTickAnchor(ticks.first);
    axis.setTickInterval(ticks.step);
    if (axis.min() != ticks.low || axis.max() != ticks.high) axis.setRange(ticks.low, ticks.high);
}

AxisRange ShowRange(QValueAxis& axis, const AxisRange& wanted, AxisValues values, int mostTicks,
                    const std::optional<AxisRange>& limit) {
    const AxisTicks ticks = TicksOver(wanted, mostTicks, values, limit);
    ShowTicks(axis, ticks);
    return {ticks.low, ticks.high};
}

}  // namespace rollwick
