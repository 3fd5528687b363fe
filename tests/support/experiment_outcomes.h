// SPDX-License-Identifier: MIT
// The outcomes of a plan's experiments as the tests hold a window's or a command's against:
// run to the end by a runner on threads of its own.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sim/experiments.h"

namespace rollwick::testing {

/// Every outcome of `plan`, in order of the experiments, run on a pool of `threads` threads
/// (0: every core) that nothing else uses. Fails the test when the run ends cancelled or short.
inline std::vector<ExperimentOutcome> OutcomesOfRun(const ExperimentPlan& plan, int threads) {
    ExperimentPool pool(threads);
    const ExperimentRunner runner(plan, pool);
    runner.wait();
    EXPECT_FALSE(runner.cancelled());
    EXPECT_EQ(runner.done(), plan.experiments);
    return runner.outcomes();
}

}  // namespace rollwick::testing
