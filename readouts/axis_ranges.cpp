// SPDX-License-Identifier: MIT
#include "readouts/axis_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rollwick {

double SteppedTop(double top) {
    // The decade found from the logarithm may be one off where `top` is a power of ten or close
    // to one; the loops put it right, so that `decade <= top < 10 * decade`.
    double decade = std::pow(10.0, std::floor(std::log10(top)));
    while (decade > top) decade /= 10;
    while (decade * 10 <= top) decade *= 10;
    for (const double step : std::array{1.0, 2.0, 5.0}) {
        if (step * decade >= top) return step * decade;
    }
    return 10 * decade;
}

double ThrowsAxisTop(double last, bool throwsOnAndOn) {
    constexpr double kLeastTop = 10.0;
    const double top = std::max(last, kLeastTop);
    return throwsOnAndOn ? SteppedTop(top) : top;
}

AxisRange HeldAxisRange(const std::optional<AxisRange>& drawn, const AxisRange& wanted,
                        bool throwsOnAndOn) {
    if (!throwsOnAndOn || !drawn) return wanted;
    const double span = wanted.high - wanted.low;
    const bool holds = drawn->low <= wanted.low && wanted.high <= drawn->high;
    if (holds && drawn->high - drawn->low <= 2 * span) return *drawn;
    return {wanted.low - span / 4, wanted.high + span / 4};
}

}  // namespace rollwick
