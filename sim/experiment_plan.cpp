// SPDX-License-Identifier: MIT
#include "sim/experiment_plan.h"

#include "sim/tested_dice.h"

namespace rollwick {

ExperimentPlan PlanExperiments(const DiceState& state, std::int64_t experiments,
                               std::uint64_t seed) {
    return {.thrown = DiceInForceOf(state),
            .tested = DiceTestedAgainstOf(state),
            .throws = state.stopAfter,
            .experiments = experiments,
            .seed = seed,
            .testedAgainst = TestedAgainstOf(state),
            .weightsHidden = state.weightsHidden};
}

}  // namespace rollwick
