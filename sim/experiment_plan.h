// SPDX-License-Identifier: MIT
// Rollwick: the plan of a run of repeated experiments, the one account of it that the results
// window, the command line and the runner all read: what is thrown, what it is tested against
// and which dice those are, whether the weights were hidden as it began, the throws, the
// experiments and the seed.
#pragma once

#include <cstdint>

#include "sim/dice_state.h"
#include "stats/exact_distribution.h"

namespace rollwick {

/// K experiments of N throws of `thrown`, each tested against `tested`.
struct ExperimentPlan {
    DiceInForce thrown;            ///< the dice in force (DiceInForceOf(state))
    DiceInForce tested;            ///< the dice tested against (DiceTestedAgainstOf(state))
    std::int64_t throws = 0;       ///< N, at least 1
    std::int64_t experiments = 0;  ///< K, at least 1
    std::uint64_t seed = 0;  ///< the run's seed; experiment i draws from ExperimentSeed(seed, i)
    /// Which dice `tested` are (TestedAgainstOf(state)), which names them in the texts.
    TestAgainst testedAgainst = TestAgainst::DiceInForce;
    /// Whether the weights were hidden as the run began, so that the power, which would tell
    /// them, is withheld at first.
    bool weightsHidden = false;
};

/// The plan of `experiments` experiments of the dice of `state` as they stand, each of Stop
/// After's throws (state.stopAfter, which must be at least 1), drawn from `seed`.
ExperimentPlan PlanExperiments(const DiceState& state, std::int64_t experiments,
                               std::uint64_t seed);

}  // namespace rollwick
