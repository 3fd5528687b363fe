// SPDX-License-Identifier: MIT
#include "ui/charts/value_axis.h"

#include <QChart>
#include <QValueAxis>

namespace rollwick {

QValueAxis* AddValueAxis(QChart& chart, const QString& title, Qt::Alignment alignment,
                         const QString& labelFormat) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    if (!labelFormat.isEmpty()) axis->setLabelFormat(labelFormat);
    chart.addAxis(axis, alignment);
    return axis;
}

}  // namespace rollwick
