// SPDX-License-Identifier: MIT
#include "readouts/expected_marks.h"

#include <cstdint>

#include "sim/histogram.h"
#include "stats/statistics.h"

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
        const bool offScale = y < kAxisTop;
        const SumSlot slot = SlotOf(state.diceCount, s);
        marks[s] = {.visible = true,
                    .offScale = offScale,
                    .left = slot.left,
                    .right = slot.barLeft + slot.barWidth,
                    .y = offScale ? kAxisTop : y};
    }
    return marks;
}

}  // namespace rollwick
