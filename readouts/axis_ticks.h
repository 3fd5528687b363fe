// SPDX-License-Identifier: MIT
// Rollwick: where an axis of values puts its ticks and how it labels them. A reader takes in a
// scale at a glance when its steps are 1, 2, 2.5 or 5 times a power of ten and its labels carry
// no more decimals than the step needs; an axis that counts (throws, experiments) steps by whole
// numbers, however short its range.
#pragma once

#include <optional>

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

}  // namespace rollwick
