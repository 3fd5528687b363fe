// SPDX-License-Identifier: MIT
// Rollwick: an axis of values as every second window's plots add it.
#pragma once

#include <QString>
#include <Qt>

class QChart;
class QValueAxis;

namespace rollwick {

/// A new axis of values titled `title`, its labels in `labelFormat` (printf's form, such as
/// "%g"; the toolkit's own when empty), added to `chart` at `alignment`. The chart owns it.
QValueAxis* AddValueAxis(QChart& chart, const QString& title, Qt::Alignment alignment,
                         const QString& labelFormat = {});

}  // namespace rollwick
