// SPDX-License-Identifier: MIT
// Rollwick: a power curve run: the experiments of every point of its plan at once, on the threads
// of a pool that other runs may share. Each point runs as a run of repeated experiments of its
// own, so its outcomes are those of that run, whatever the threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/experiment_pool.h"
#include "sim/experiments.h"
#include "sim/power_curve_plan.h"
#include "sim/work_done.h"

namespace rollwick {

/// Runs a power curve in the background from construction.
class PowerCurveRunner {
  public:
    /// Hands every point of `plan` to `pool`, which outlives the runner: the point of the most
    /// throws first, so that the cheap points fill in beside the dear ones rather than after them.
    PowerCurveRunner(PowerCurvePlan plan, ExperimentPool& pool);
    ~PowerCurveRunner();  ///< cancels every point, and waits for the work under way to stop
    PowerCurveRunner(const PowerCurveRunner&) = delete;
    PowerCurveRunner& operator=(const PowerCurveRunner&) = delete;

    /// Experiments finished so far, over every point.
    std::int64_t done() const;
    /// The experiments of every point together.
    std::int64_t experiments() const;
    /// The work done so far of the whole, in looks: each experiment finished weighs the looks it
    /// takes (LookThrowsOf() its point's throws), so that the time left is reckoned from what the
    /// experiments cost rather than from how many there are. Exactly the whole once every point
    /// has finished.
    WorkDone workDone() const;
    bool finished() const;  ///< every point finished, or cancelled and stopped
    bool cancelled() const;
    /// Cancels every point: the work under way stops within 100 ms.
    void cancel();
    void wait() const;  ///< returns once finished(), without working for the pool
    /// Once finished() and not cancelled(): the shares of each point, in the order of the plan's
    /// throws.
    std::vector<ExperimentShares> shares() const;
    const PowerCurvePlan& plan() const { return plan_; }

  private:
    PowerCurvePlan plan_;
    std::vector<std::unique_ptr<ExperimentRunner>> points_;  ///< at the plan's points
    std::vector<std::int64_t> looks_;  ///< the looks of one experiment at each point
};

}  // namespace rollwick
