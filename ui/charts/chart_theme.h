// SPDX-License-Identifier: MIT
// Rollwick: a chart of the second windows in a set of colours (ui/colours.h): the parts that Qt
// Charts' theme would colour, and the lines the windows draw.
#pragma once

#include <QColor>

#include "ui/colours.h"

class QChart;
class QXYSeries;

namespace rollwick {

/// Colours `chart`'s own parts as `colours` says: its background, its title, the labels of its
/// legend's entries, and each axis's labels, title, line and grids, keeping every pen's width
/// and style. Its series are left to the window that draws them, and so is the label of an
/// entry added later.
void ColourChart(QChart& chart, const Colours& colours);

/// Draws `line` with a plain pen in `colour`, `pixels` wide, in the style (solid, dashed,
/// dotted) its pen has.
void Stroke(QXYSeries& line, const QColor& colour, double pixels);

}  // namespace rollwick
