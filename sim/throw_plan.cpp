// SPDX-License-Identifier: MIT
#include "sim/throw_plan.h"

namespace rollwick {

static_assert(kCutCell < kLowestLabel, "a cut cell's label must be one no face carries");

ThrowPlan PlanThrows(const DiceInForce& dice) {
    ThrowPlan plan{{}, dice.labels, dice.count, {}};
    double total = 0.0;
    for (int k = 0; k < kFaceCount - 1; ++k) {
        total += dice.probs[k];
        plan.bounds[k] = total;
    }
    // The bounds never decrease, so walking the cells upwards passes them in order: `passed`
    // counts the bounds at or below the cell's lower edge, and the next bound cuts the cell when
    // it lies below the upper edge.
    int passed = 0;
    for (int c = 0; c < kGuideCells; ++c) {
        const double lower = static_cast<double>(c) / kGuideCells;
        const double upper = static_cast<double>(c + 1) / kGuideCells;
        while (passed < kFaceCount - 1 && plan.bounds[passed] <= lower) ++passed;
        const bool cut = passed < kFaceCount - 1 && plan.bounds[passed] < upper;
        plan.guide[c] = cut ? GuideCell{kCutCell, 0}
                            : GuideCell{plan.labels[passed], static_cast<std::int16_t>(passed)};
    }
    return plan;
}

}  // namespace rollwick
