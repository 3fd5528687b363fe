// SPDX-License-Identifier: MIT
#include "ui/expected_marks.h"

#include <cstdint>

#include "sim/statistics.h"

namespace rollwick {

ExpectedMarks ExpectedMarksOf(const DiceState& state, const ExactDistribution& exact) {
    ExpectedMarks marks{};
    const std::int64_t throws = ThrowCount(state.sumCounts);
    if (throws == 0) return marks;

    for (int s = 1; s <= kMaxSum; ++s) {
        const BarShape& bar = state.controls.shpBar[s];
        if (!bar.visible || exact.probability[s] <= 0.0) continue;
        const double y =
            kAxisBottom - static_cast<double>(throws) * exact.probability[s] * state.barStep;
        if (y < kAxisTop) continue;
        // A bar is 7 of its slot's 10 units wide and stands 3 units in.
        marks[s] = {.visible = true,
                    .left = bar.left - bar.width * 3.0 / 7.0,
                    .right = bar.left + bar.width,
                    .y = y};
    }
    return marks;
}

}  // namespace rollwick
