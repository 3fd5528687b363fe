// SPDX-License-Identifier: MIT
#include "ui/charts/value_axis.h"

#include <QChart>
#include <QLogValueAxis>
#include <QValueAxis>

namespace rollwick {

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
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(kMultiplesBetween);
    axis->setTitleText(title);
    chart.addAxis(axis, Qt::AlignBottom);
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
