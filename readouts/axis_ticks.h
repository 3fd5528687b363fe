// SPDX-License-Identifier: MIT
// Rollwick: where an axis of values puts its ticks and how it labels them. A reader takes in a
// scale at a glance when its steps are 1, 2, 2.5 or 5 times a power of ten and its labels carry
// no more decimals than the step needs; an axis that counts (throws, experiments) steps by whole
// numbers, however short its range.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "readouts/axis_ranges.h"

namespace rollwick {

/// What an axis's values are: measures, which may step by any fraction, or counts, which step
/// by whole numbers.
enum class AxisValues : bool { Measures, Counts };

/// The ticks of an axis drawn from `low` to `high`: one at `first` and at every `step` after it
/// up to `high`, each labelled with `decimals` decimals.
struct AxisTicks {
    double low = 0.0;
    double high = 1.0;
    double first = 0.0;
    double step = 1.0;
    int decimals = 0;

    friend bool operator==(const AxisTicks&, const AxisTicks&) = default;
};

/// The ticks of an axis over at least `wanted` (its ends in either order) with at most
/// `mostTicks` ticks (at least 3, so that a range across 0 has room for a tick either side of
/// it): the least step of 1, 2, 2.5 or 5 times a power of ten (for counts at least 1, and never
/// 2.5) whose ticks reach over `wanted` from a tick at or below it to one at or above it, and
/// those ticks as the axis's ends. A range of no width is widened to
/// one a tenth of its value either side (1 either side of 0; a count's from it to the next).
/// Within `limit`, where one is given: `wanted` is cut to it (taken whole where the two do not
/// meet), and an end that a tick would take past it stays at the limit, with the ticks inside.
AxisTicks TicksOver(const AxisRange& wanted, int mostTicks, AxisValues values,
                    const std::optional<AxisRange>& limit = std::nullopt);

/// The range of a logarithmic axis of base 10 over `least` to `most` (both above 0), whose
/// labels stand at the powers of ten: from the power of ten at or below `least` to the one at or
/// above `most`, a decade at least, so that a label stands at either end.
AxisRange DecadesOver(double least, double most);

/// The power of the power of ten at or below `value` (above 0): 3 for 1,000 to 9,999.
int PowerAtOrBelow(double value);

/// The label of the power of ten 10^`power` (0 to 18) as the program writes every count
/// (GroupedCount): "1", "1,000", "1,000,000".
std::string DecadeText(int power);

/// The room a logarithmic axis of base 10 has for the labels of its decades, in pixels.
struct DecadeRoom {
    double low = 1.0;      ///< the value at the axis's start, at least 1
    double high = 10.0;    ///< the value at its end, above `low`
    double length = 0.0;   ///< the axis's length from `low` to `high`
    double gap = 0.0;      ///< the least space between two labels
    double padding = 0.0;  ///< the room kept either side of a label within its share of `length`
};

/// Every how many decades a logarithmic axis over `room` is labelled: the least stride (1, 2,
/// 3, …) at which the labels of the powers of ten that are whole multiples of it (DecadeText(),
/// `widthOf` wide, each centred on its decade's tick) stand at least `room.gap` apart, and each
/// fits, within `room.padding` either side, an equal share of `room.length`, as many shares as
/// labels (a chart cuts a label short to its share). At a stride of 2 the labels read 1, 100,
/// 10,000, …, and stay where they are as the range grows. Where no stride fits, the one at
/// which a single label stands.
/// A stride less than `drawn`, the one the axis is labelled at now, is taken only where it also
/// fits a length shorter by the width of the last decade's label: it may label a decade nearer
/// the end, whose label a chart keeps room for past the plot, narrowing the plot by up to that
/// much, and the labels must not swap back and forth between two strides as each lays the
/// chart out again.
int DecadeStride(const DecadeRoom& room, int drawn,
                 const std::function<double(const std::string&)>& widthOf);

}  // namespace rollwick
