// SPDX-License-Identifier: MIT
#include "sim/experiments.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <pcg_random.hpp>

#include "sim/experiment_looks.h"
#include "stats/evidence.h"
#include "stats/evidence_rise.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/multinomial_draw.h"
#include "stats/significance.h"

namespace rollwick {

namespace {

/// SplitMix64's step and its finaliser: an odd constant walks the seeds through every 64-bit
/// value before any repeats, and the finaliser spreads neighbouring values over all 64 bits.
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

/// The counts of one experiment's sums, grown a stretch of throws at a time, and their evidence.
/// While the stretches are short the evidence is kept up throw by throw (RunningEvidence), one
/// logarithm a throw, where a reading from the counts would take a log-gamma for each sum thrown
/// at every look; once a stretch is longer than `longestKeptUp`, reading from the counts
/// (GrowingCountsEvidence, which forms the terms of the sums thrown since the last reading alone)
/// costs less, and so it stays, since the stretches only grow. Both read the same evidence, to
/// rounding. From then on, too, a bound on the evidence's rise since the last reading
/// (EvidenceRise) spares the readings at looks where the evidence cannot have reached the largest
/// so far: for dice that are what they are tested against, the evidence only falls, and it is
/// read at a few of the looks of a long experiment rather than at every one.
class ExperimentCounts {
  public:
    /// No throws yet, against the dice of `against` and `rise`, which must outlive it.
    ExperimentCounts(const EvidenceAgainst& against, const EvidenceRise& rise,
                     std::int64_t longestKeptUp)
        : running_(against), growing_(against), rise_(&rise), longestKeptUp_(longestKeptUp) {}

    /// Adds `throws` throws drawn by `draw` from `generator`.
    template <typename Generator>
    void add(const MultinomialDraw& draw, std::int64_t throws, Generator& generator) {
        readFromCounts_ = readFromCounts_ || throws > longestKeptUp_;
        SumTable<std::int64_t> added{};
        draw.addTo(added, throws, generator);
        thrown_ += throws;
        if (readFromCounts_) {
            ceiling_ += rise_->log10AtMost(counts_, added);
            for (int s = 1; s <= kMaxSum; ++s) counts_[s] += added[s];
            return;
        }
        for (int s = 1; s <= kMaxSum; ++s) {
            for (; added[s] > 0; --added[s]) running_.add(s, counts_[s]++);
        }
    }

    const SumTable<std::int64_t>& counts() const { return counts_; }

    /// The larger of `largest` and log10 E of the counts (EvidenceAgainst::log10Of()), which it
    /// reads only where the bound leaves room for the evidence to reach `largest`.
    double largerEvidence(double largest) {
        if (!readFromCounts_) return std::max(largest, running_.log10Of(counts_));
        if (ceiling_ + EvidenceReadingError(thrown_) < largest) return largest;
        ceiling_ = growing_.log10Of(counts_);
        return std::max(largest, ceiling_);
    }

  private:
    RunningEvidence running_;
    GrowingCountsEvidence growing_;
    const EvidenceRise* rise_;
    std::int64_t longestKeptUp_;
    bool readFromCounts_ = false;
    std::int64_t thrown_ = 0;
    /// At least log10 E of the counts once they are read from: the last reading, and the bound on
    /// each rise since; +infinity before the first reading.
    double ceiling_ = std::numeric_limits<double>::infinity();
    SumTable<std::int64_t> counts_{};
};

/// The longest stretch of throws whose evidence is kept up throw by throw for dice whose sums
/// fall as `probability`, as many as there are sums: a throw kept up costs a multiplication for
/// each prior size, and a look read from the counts the bound on the evidence's rise, which
/// mostly spares the reading, some three log-gammas for each sum thrown. (At three times the
/// sums, experiments of 10,000 throws of ten dice took 12% longer and a million 3% longer; at
/// none, 151 throws of two dice 8% longer.)
std::int64_t LongestKeptUpFor(const SumTable<double>& probability) {
    return std::count_if(probability.begin(), probability.end(), [](double p) { return p > 0.0; });
}

}  // namespace

/// What every experiment of a plan shares, formed once for the plan and read by every thread
/// that runs them: the multinomial draw of the dice in force, the looks with the pooling and
/// critical chi-square of each, and the evidence against the dice tested against.
class PreparedExperiments {
  public:
    explicit PreparedExperiments(const ExperimentPlan& plan)
        : plan_(plan),
          draw_(ExactDistributionOf(plan.thrown).probability),
          longestKeptUp_(LongestKeptUpFor(ExactDistributionOf(plan.thrown).probability)),
          probability_(ExactDistributionOf(plan.tested).probability),
          evidence_(probability_),
          rise_(probability_),
          looks_(LooksOf(probability_, plan.throws)) {}

    /// Experiment `experiment`, on the calling thread; nothing when `stop` turned true before it
    /// was over, which it notices at its next look. The throws between two looks are one
    /// multinomial draw of the sums, so a look costs the same however many throws it follows.
    std::optional<ExperimentOutcome> run(std::int64_t experiment,
                                         const std::atomic<bool>& stop) const {
        ExperimentOutcome outcome;
        outcome.seed = ExperimentSeed(plan_.seed, experiment);
        pcg64 generator(outcome.seed);
        ExperimentCounts counts(evidence_, rise_, longestKeptUp_);
        std::int64_t thrown = 0;
        for (const Look& look : looks_.looks) {
            if (stop.load(std::memory_order_relaxed)) return std::nullopt;
            counts.add(draw_, look.throws - thrown, generator);
            thrown = look.throws;
            const LookPooling& pooled = looks_.poolings[look.pooling];
            const bool last = thrown == plan_.throws;
            // Once peeking has rejected, only the last look's chi-square is still wanted.
            if (pooled.pooling.cells >= 2 && (last || !outcome.rejectedWhenPeeking)) {
                const double chiSquare = PearsonChiSquare(
                    counts.counts(), probability_, pooled.pooling, static_cast<double>(thrown));
                if (chiSquare > pooled.critical) outcome.rejectedWhenPeeking = true;
                if (last) {
                    outcome.chiSquare = chiSquare;
                    outcome.degreesOfFreedom = pooled.pooling.cells - 1;
                    outcome.pValue = ChiSquarePValue(chiSquare, outcome.degreesOfFreedom);
                }
            }
            outcome.log10EvidenceMax = counts.largerEvidence(outcome.log10EvidenceMax);
        }
        // At N the verdict is the p-value's own, so that a rejection at the end is always a
        // rejection when peeking, even where the p-value and the quantile disagree in the last
        // digit.
        outcome.rejectedAtEnd = outcome.pValue < kTestLevel;
        outcome.rejectedWhenPeeking = outcome.rejectedWhenPeeking || outcome.rejectedAtEnd;
        outcome.rejectedByEvidence = outcome.log10EvidenceMax >= std::log10(kEvidenceToReject);
        return outcome;
    }

  private:
    ExperimentPlan plan_;
    MultinomialDraw draw_;
    std::int64_t longestKeptUp_;
    SumTable<double> probability_;
    EvidenceAgainst evidence_;
    EvidenceRise rise_;
    ExperimentLooks looks_;
};

std::uint64_t ExperimentSeed(std::uint64_t seed, std::int64_t experiment) {
    return Mix64(seed + (static_cast<std::uint64_t>(experiment) + 1) * kGoldenGamma);
}

ExperimentShares SharesOf(const std::vector<ExperimentOutcome>& outcomes) {
    ExperimentShares shares;
    shares.experiments = static_cast<std::int64_t>(outcomes.size());
    for (const ExperimentOutcome& outcome : outcomes) {
        shares.atEnd += outcome.rejectedAtEnd ? 1 : 0;
        shares.whenPeeking += outcome.rejectedWhenPeeking ? 1 : 0;
        shares.byEvidence += outcome.rejectedByEvidence ? 1 : 0;
    }
    return shares;
}

/// How far a run has gone. It goes from waiting to running when a pool's thread takes it up,
/// and to finished when that thread is done, or straight from waiting to finished when it is
/// cancelled before any thread took it up.
enum class RunPhase : int { Waiting, Running, Finished };

struct ExperimentRunner::Run {
    explicit Run(const ExperimentPlan& planned)
        : plan(planned),
          outcomes(static_cast<std::size_t>(std::max<std::int64_t>(planned.experiments, 0))) {}

    /// Moves from `from` to `to` unless another thread has moved first; says whether it moved.
    bool move(RunPhase from, RunPhase to) {
        return phase.compare_exchange_strong(from, to, std::memory_order_acq_rel);
    }
    void finish() {
        phase.store(RunPhase::Finished, std::memory_order_release);
        phase.notify_all();
    }
    /// The experiments, spread over the pool's threads, when no cancel came first.
    void runAll() {
        if (!move(RunPhase::Waiting, RunPhase::Running)) return;
        const PreparedExperiments prepared(plan);
        tbb::parallel_for(
            tbb::blocked_range<std::int64_t>(0, plan.experiments),
            [&](const tbb::blocked_range<std::int64_t>& range) {
                for (std::int64_t i = range.begin(); i != range.end(); ++i) {
                    // An experiment cut short by a cancel gives nothing and is not counted,
                    // nor is the rest of the range, which is never begun.
                    const std::optional<ExperimentOutcome> outcome = prepared.run(i, cancelled);
                    if (!outcome) return;
                    outcomes[static_cast<std::size_t>(i)] = *outcome;
                    done.fetch_add(1, std::memory_order_relaxed);
                }
            },
            context);
        finish();
    }

    const ExperimentPlan plan;
    std::vector<ExperimentOutcome> outcomes;
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<RunPhase> phase{RunPhase::Waiting};
    tbb::task_group_context context;
};

ExperimentRunner::ExperimentRunner(ExperimentPlan plan, ExperimentPool& pool)
    : run_(std::make_shared<Run>(plan)) {
    pool.hand([run = run_] { run->runAll(); });
}

ExperimentRunner::~ExperimentRunner() {
    cancel();
    wait();
}

std::int64_t ExperimentRunner::done() const {
    return run_->done.load(std::memory_order_relaxed);
}

WorkDone ExperimentRunner::workDone() const {
    return {.done = done(), .total = run_->plan.experiments};
}

bool ExperimentRunner::finished() const {
    return run_->phase.load(std::memory_order_acquire) == RunPhase::Finished;
}

bool ExperimentRunner::cancelled() const {
    return run_->cancelled.load(std::memory_order_relaxed);
}

void ExperimentRunner::cancel() {
    run_->cancelled.store(true, std::memory_order_relaxed);
    run_->context.cancel_group_execution();
    if (run_->move(RunPhase::Waiting, RunPhase::Finished)) run_->phase.notify_all();
}

void ExperimentRunner::wait() const {
    for (RunPhase phase = run_->phase.load(std::memory_order_acquire); phase != RunPhase::Finished;
         phase = run_->phase.load(std::memory_order_acquire)) {
        run_->phase.wait(phase, std::memory_order_acquire);
    }
}

const std::vector<ExperimentOutcome>& ExperimentRunner::outcomes() const {
    return run_->outcomes;
}

const ExperimentPlan& ExperimentRunner::plan() const {
    return run_->plan;
}

}  // namespace rollwick
