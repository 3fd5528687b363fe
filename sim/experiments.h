// SPDX-License-Identifier: MIT
// Rollwick: the experiment repeated. K experiments of N throws each, every one tested against
// the dice tested against three ways at the test's level: once at the end, as the level
// promises; at every checkpoint of the running record, peeking, as the level does not allow;
// and by the evidence at those same checkpoints, which holds however often it is looked at.
// Experiment i draws from its own generator, so the outcomes depend on the plan alone, never on
// the threads that ran them or their order. Between two looks it draws the new counts of the
// sums as one multinomial of the exact chances of the dice in force, rather than throwing each
// die, so an experiment costs its looks, some hundreds, whatever its throws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sim/experiment_plan.h"
#include "sim/experiment_pool.h"
#include "sim/work_done.h"

namespace rollwick {

/// What one experiment gives: its final test, and its three verdicts at kTestLevel.
struct ExperimentOutcome {
    std::uint64_t seed = 0;      ///< the seed of its own pcg64 generator
    double chiSquare = 0.0;      ///< Pearson's, of its N throws, pooled as the fit pools
    int degreesOfFreedom = 0;    ///< 0 when too few cells for a test
    double pValue = 1.0;         ///< 1 when there is no test
    bool rejectedAtEnd = false;  ///< pValue < kTestLevel
    bool rejectedWhenPeeking =
        false;  ///< p < kTestLevel at any checkpoint of the record's rule, or at N
    double log10EvidenceMax =
        0.0;  ///< the largest log10 evidence at those checkpoints (may be +inf)
    bool rejectedByEvidence = false;  ///< the evidence reached kEvidenceToReject at any of them

    friend bool operator==(const ExperimentOutcome&, const ExperimentOutcome&) = default;
};

/// The seed of experiment `experiment` (0 to K - 1) of a run of `seed`.
std::uint64_t ExperimentSeed(std::uint64_t seed, std::int64_t experiment);

/// The counts of the three verdicts over outcomes.
struct ExperimentShares {
    std::int64_t experiments = 0;  ///< outcomes counted
    std::int64_t atEnd = 0;
    std::int64_t whenPeeking = 0;
    std::int64_t byEvidence = 0;
};
ExperimentShares SharesOf(const std::vector<ExperimentOutcome>& outcomes);

/// Runs a plan's experiments in the background from construction, on the threads of a pool
/// that other runs may share. Results do not depend on the threads or their order, nor on what
/// else runs. It keeps one outcome per experiment and nothing of their throws.
class ExperimentRunner {
  public:
    /// Hands `plan`'s experiments to `pool`, which outlives the runner.
    ExperimentRunner(ExperimentPlan plan, ExperimentPool& pool);
    ~ExperimentRunner();  ///< cancels, and waits for the work under way to stop
    ExperimentRunner(const ExperimentRunner&) = delete;
    ExperimentRunner& operator=(const ExperimentRunner&) = delete;

    /// Experiments finished so far (any thread); after a cancel, those that finished before it,
    /// never one cut short.
    std::int64_t done() const;
    /// done() of the plan's experiments as work: its experiments all cost alike, so the work is
    /// counted in experiments.
    WorkDone workDone() const;
    bool finished() const;  ///< all done, or cancelled and stopped
    bool cancelled() const;
    /// The work under way stops within 100 ms, and work still waiting for one of the pool's
    /// threads never begins. The other runs of the pool go on.
    void cancel();
    void wait() const;  ///< returns once finished(), without working for the pool
    /// Once finished(): every outcome, in order of the experiments. After a cancel, the done()
    /// experiments that finished have theirs, and every other is an ExperimentOutcome{}.
    const std::vector<ExperimentOutcome>& outcomes() const;
    const ExperimentPlan& plan() const;

  private:
    /// What the pool's threads and the runner share, kept alive by both until both are done.
    struct Run;
    std::shared_ptr<Run> run_;
};

}  // namespace rollwick
