// SPDX-License-Identifier: MIT
// Rollwick: the chart as assistive technology reads it: one child for each sum that has a tip,
// in order of the sums, each saying what its bar's tip says.
#pragma once

namespace rollwick {

/// Makes assistive technology see every ChartView through the chart's interface from then on.
/// Safe to call more than once.
void InstallChartAccessible();

}  // namespace rollwick
