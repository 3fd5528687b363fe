// SPDX-License-Identifier: MIT
#include "readouts/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "readouts/numbers.h"

namespace rollwick {
namespace {

/// How far, relative to its size, a quotient of a value by a step may stand from a whole number
/// and still count as one: 0.3 / 0.1 is 2.9999999999999996 in floating point, and 0.3 is a tick
/// of step 0.1.
constexpr double kWholeTolerance = 1e-9;

/// `value / step` where it is a whole number to within kWholeTolerance; otherwise none.
std::optional<double> WholeTicks(double value, double step) {
    const double ticks = value / step;
    const double whole = std::round(ticks);
    if (std::abs(ticks - whole) <= kWholeTolerance * std::max(1.0, std::abs(ticks))) return whole;
    return std::nullopt;
}

/// The steps from 0 to the last tick at or below `value`.
double TicksBelow(double value, double step) {
    return WholeTicks(value, step).value_or(std::floor(value / step));
}

/// The steps from 0 to the first tick at or above `value`.
double TicksAbove(double value, double step) {
    return WholeTicks(value, step).value_or(std::ceil(value / step));
}

/// The power of ten at or below `value` (above 0). The logarithm may be one off near a power of
/// ten; the loops put it right.
double DecadeAtOrBelow(double value) {
    double decade = std::pow(10.0, std::floor(std::log10(value)));
    while (decade > value) decade /= 10;
    while (decade * 10 <= value) decade *= 10;
    return decade;
}

/// The power of the power of ten at or above `value` (above 0).
int PowerAtOrAbove(double value) {
    return value == DecadeAtOrBelow(value) ? PowerAtOrBelow(value) : PowerAtOrBelow(value) + 1;
}

/// A label of a decade, centred at `at` pixels along its axis, `width` wide.
struct PlacedLabel {
    int power = 0;
    double at = 0.0;
    double width = 0.0;
};

/// The labels of the decades between `room`'s ends whose powers are whole multiples of
/// `stride`.
std::vector<PlacedLabel> LabelsAtStride(const DecadeRoom& room, int stride,
                                        const std::function<double(const std::string&)>& widthOf) {
    const double pixelsPerDecade = room.length / std::log10(room.high / room.low);
    std::vector<PlacedLabel> labels;
    for (int power = PowerAtOrAbove(room.low); power <= PowerAtOrBelow(room.high); ++power) {
        if (power % stride != 0) continue;
        labels.push_back({.power = power,
                          .at = (power - std::log10(room.low)) * pixelsPerDecade,
                          .width = widthOf(DecadeText(power))});
    }
    return labels;
}

/// Whether each of `labels` stands at least `room.gap` from the next and fits its share of
/// `room.length`.
bool LabelsFit(const std::vector<PlacedLabel>& labels, const DecadeRoom& room) {
    const double share = room.length / static_cast<double>(labels.size()) - 2 * room.padding;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].width > share) return false;
        if (i == 0) continue;
        const PlacedLabel& before = labels[i - 1];
        if (labels[i].at - before.at < (before.width + labels[i].width) / 2 + room.gap) {
            return false;
        }
    }
    return true;
}

/// The least stride at which the labels of the decades over `room` fit (DecadeStride).
int StrideThatFits(const DecadeRoom& room,
                   const std::function<double(const std::string&)>& widthOf) {
    const int decades = PowerAtOrBelow(room.high) - PowerAtOrAbove(room.low) + 1;
    for (int stride = 1; stride < decades; ++stride) {
        const std::vector<PlacedLabel> labels = LabelsAtStride(room, stride, widthOf);
        if (!labels.empty() && LabelsFit(labels, room)) return stride;
    }
    // Among as many decades as the stride, one power is a whole multiple of it.
    return std::max(1, decades);
}

/// A step of `multiple` times 10^`power`, with the decimals its labels need: one for each
/// power of ten below 1, and one more for a 2.5.
struct Step {
    double multiple = 1.0;
    int power = 0;

    double size() const { return multiple * std::pow(10.0, power); }
    int decimals() const { return std::max(0, -power) + (multiple == 2.5 && power <= 0 ? 1 : 0); }
};

/// The least step at or above `size`, for counts at least 1 and never 2.5.
Step StepAtLeast(double size, AxisValues values) {
    const bool counts = values == AxisValues::Counts;
    if (counts && size <= 1.0) return {1.0, 0};
    const auto power = static_cast<int>(std::lround(std::log10(DecadeAtOrBelow(size))));
    for (const double multiple : std::array{1.0, 2.0, 2.5, 5.0}) {
        if (counts && multiple == 2.5 && power == 0) continue;
        if (Step{multiple, power}.size() >= size * (1 - kWholeTolerance)) return {multiple, power};
    }
    return {1.0, power + 1};
}

/// The step after `step`: 1, 2, 2.5, 5, 10, … (2.5 left out for counts below 10).
Step NextStep(const Step& step, AxisValues values) {
    return StepAtLeast(step.size() * (1 + 1e-6), values);
}

/// `wanted` in order, of some width, and cut to `limit`.
AxisRange Spanned(const AxisRange& wanted, AxisValues values,
                  const std::optional<AxisRange>& limit) {
    AxisRange range{std::min(wanted.low, wanted.high), std::max(wanted.low, wanted.high)};
    if (range.low == range.high) {
        if (values == AxisValues::Counts) {
            range = {std::floor(range.low), std::floor(range.low) + 1};
        } else {
            const double half = range.low == 0.0 ? 1.0 : std::abs(range.low) / 10;
            range = {range.low - half, range.high + half};
        }
    }
    if (!limit) return range;
    const AxisRange cut{std::max(range.low, limit->low), std::min(range.high, limit->high)};
    return cut.low < cut.high ? cut : *limit;
}

}  // namespace

AxisTicks TicksOver(const AxisRange& wanted, int mostTicks, AxisValues values,
                    const std::optional<AxisRange>& limit) {
    const AxisRange range = Spanned(wanted, values, limit);
    const int intervals = std::max(2, mostTicks - 1);
    Step step = StepAtLeast((range.high - range.low) / intervals, values);
    while (TicksAbove(range.high, step.size()) - TicksBelow(range.low, step.size()) > intervals) {
        step = NextStep(step, values);
    }
    const double size = step.size();
    AxisTicks ticks{.low = TicksBelow(range.low, size) * size,
                    .high = TicksAbove(range.high, size) * size,
                    .step = size,
                    .decimals = step.decimals()};
    if (limit) {
        ticks.low = std::max(ticks.low, limit->low);
        ticks.high = std::min(ticks.high, limit->high);
    }
    ticks.first = TicksAbove(ticks.low, size) * size;
    return ticks;
}

AxisRange DecadesOver(double least, double most) {
    const double low = DecadeAtOrBelow(least);
    const double below = DecadeAtOrBelow(most);
    return {low, std::max(low * 10, below == most ? most : below * 10)};
}

int PowerAtOrBelow(double value) {
    return static_cast<int>(std::lround(std::log10(DecadeAtOrBelow(value))));
}

std::string DecadeText(int power) {
    std::int64_t decade = 1;
    for (int i = 0; i < power; ++i) decade *= 10;
    return GroupedCount(decade);
}

int DecadeStride(const DecadeRoom& room, int drawn,
                 const std::function<double(const std::string&)>& widthOf) {
    const int stride = StrideThatFits(room, widthOf);
    if (stride >= drawn) return stride;
    DecadeRoom narrower = room;
    narrower.length -= widthOf(DecadeText(PowerAtOrBelow(room.high)));
    return std::min(drawn, StrideThatFits(narrower, widthOf));
}

}  // namespace rollwick
