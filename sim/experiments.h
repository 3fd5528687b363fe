// SPDX-License-Identifier: MIT
// Rollwick: the experiment repeated. K experiments of N throws each, every one tested against
// the dice tested against three ways at the test's level: once at the end, as the level
// promises; at every checkpoint of the running record, peeking, as the level does not allow;
// and by the evidence at those same checkpoints, which holds however often it is looked at.
// Experiment i draws from its own generator, so the outcomes depend on the plan alone, never on
// the threads that ran them or their order.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "stats/exact_distribution.h"

namespace rollwick {

/// K experiments of N throws of `thrown`, each tested against `tested`.
struct ExperimentPlan {
    DiceInForce thrown;            ///< the dice in force (DiceInForceOf(state))
    DiceInForce tested;            ///< the dice tested against (DiceTestedAgainstOf(state))
    std::int64_t throws = 0;       ///< N, at least 1
    std::int64_t experiments = 0;  ///< K, at least 1
    std::uint64_t seed = 0;  ///< the run's seed; experiment i draws from ExperimentSeed(seed, i)
};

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

/// What every experiment of a plan shares, formed once for the plan: the throws' plan, the
/// looks at the checkpoints with the pooling and critical chi-square of each, and the evidence
/// against the dice tested against. Its size grows with the looks, about 1,800 at most.
class PreparedExperiments;

/// The preparation of `plan`'s experiments, shared read-only by every thread that runs them.
std::shared_ptr<const PreparedExperiments> Prepare(const ExperimentPlan& plan);

/// Experiment `experiment` of a prepared plan, on the calling thread. When `stop` is given and
/// turns true, it returns within some thousands of throws, with an outcome that means nothing.
ExperimentOutcome RunExperiment(const PreparedExperiments& prepared, std::int64_t experiment,
                                const std::atomic<bool>* stop = nullptr);

/// Experiment `experiment` of `plan`, on the calling thread, prepared for it alone.
ExperimentOutcome RunExperiment(const ExperimentPlan& plan, std::int64_t experiment);

/// The counts of the three verdicts over outcomes.
struct ExperimentShares {
    std::int64_t experiments = 0;  ///< outcomes counted
    std::int64_t atEnd = 0;
    std::int64_t whenPeeking = 0;
    std::int64_t byEvidence = 0;
};
ExperimentShares SharesOf(const std::vector<ExperimentOutcome>& outcomes);

/// Runs a plan's experiments on up to `threads` threads (0: every core) with oneTBB, in the
/// background from construction. Results do not depend on the threads or their order. It keeps
/// one outcome per experiment and nothing of their throws.
class ExperimentRunner {
  public:
    ExperimentRunner(ExperimentPlan plan, int threads);
    ~ExperimentRunner();  ///< cancels, and waits for the workers
    ExperimentRunner(const ExperimentRunner&) = delete;
    ExperimentRunner& operator=(const ExperimentRunner&) = delete;

    std::int64_t done() const;  ///< experiments finished so far (any thread)
    bool finished() const;      ///< all done, or cancelled and stopped
    bool cancelled() const;
    void cancel();  ///< the workers stop within 100 ms
    /// Once finished() and not cancelled(): every outcome, in order of the experiments.
    const std::vector<ExperimentOutcome>& outcomes() const;
    const ExperimentPlan& plan() const;

  private:
    struct Workers;
    ExperimentPlan plan_;
    std::vector<ExperimentOutcome> outcomes_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::unique_ptr<Workers> workers_;
};

}  // namespace rollwick
