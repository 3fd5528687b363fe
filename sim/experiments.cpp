// SPDX-License-Identifier: MIT
#include "sim/experiments.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <thread>

#include "sim/dice_state.h"
#include "sim/running_record.h"
#include "sim/throw_plan.h"
#include "sim/uniform_source.h"
#include "stats/evidence.h"
#include "stats/goodness_of_fit.h"
#include "stats/significance.h"

namespace rollwick {

namespace {

/// The most throws between two looks at the stop flag: 4,096 throws of ten dice are some
/// 40,000 draws, a fraction of a millisecond, so a cancel is heard long before 100 ms even when
/// a stretch between checkpoints holds millions of throws.
constexpr std::int64_t kThrowsBetweenStopChecks = 4'096;

/// One pooling of the looks, and the chi-square above which it rejects at kTestLevel.
struct PreparedPooling {
    Pooling pooling;
    double critical = 0.0;  ///< unused with fewer than two cells
};

/// One look at the counts: at `throws` throws, with poolings[pooling].
struct Look {
    std::int64_t throws = 0;
    std::size_t pooling = 0;
};

/// SplitMix64's step and its finaliser: an odd constant walks the seeds through every 64-bit
/// value before any repeats, and the finaliser spreads neighbouring values over all 64 bits.
constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

class PreparedExperiments {
  public:
    explicit PreparedExperiments(const ExperimentPlan& plan)
        : plan_(plan),
          throwPlan_(PlanThrows(plan.thrown)),
          probability_(ExactDistributionOf(plan.tested).probability),
          evidence_(probability_) {
        // The pooling grows with the throws but changes at only some of the looks, and the
        // degrees of freedom take at most kMaxSum values, so each quantile is formed once.
        SumTable<double> criticalOf{};
        for (std::int64_t n = 1; n <= plan.throws; n = NextCheckpointAfter(n))
            AddLook(n, criticalOf);
        if (looks_.empty() || looks_.back().throws != plan.throws) AddLook(plan.throws, criticalOf);
    }

    ExperimentOutcome run(std::int64_t experiment, const std::atomic<bool>* stop) const {
        ExperimentOutcome outcome;
        outcome.seed = ExperimentSeed(plan_.seed, experiment);
        Pcg64Source source(outcome.seed);
        SumTable<std::int64_t> counts{};
        std::array<std::int16_t, kMaxDice> faces{};
        std::int64_t thrown = 0;
        // Kept up throw by throw: a reading of the evidence at each of the hundreds of looks
        // would otherwise take a log-gamma for every sum, which costs more than the throws.
        RunningEvidence evidence(evidence_);
        const double log10ToReject = std::log10(kEvidenceToReject);
        for (const Look& look : looks_) {
            while (thrown < look.throws) {
                if (stop != nullptr && stop->load(std::memory_order_relaxed)) return outcome;
                const std::int64_t stretch =
                    std::min(look.throws - thrown, kThrowsBetweenStopChecks);
                for (std::int64_t i = 0; i < stretch; ++i) {
                    const int s = ThrowDice(source, throwPlan_, faces.data(), [](int) {});
                    evidence.add(s, counts[s]++);
                }
                thrown += stretch;
            }
            const PreparedPooling& pooled = poolings_[look.pooling];
            const double throws = static_cast<double>(thrown);
            if (pooled.pooling.cells >= 2) {
                const double chiSquare =
                    PearsonChiSquare(counts, probability_, pooled.pooling, throws);
                if (chiSquare > pooled.critical) outcome.rejectedWhenPeeking = true;
                if (thrown == plan_.throws) {
                    outcome.chiSquare = chiSquare;
                    outcome.degreesOfFreedom = pooled.pooling.cells - 1;
                    outcome.pValue = ChiSquarePValue(chiSquare, outcome.degreesOfFreedom);
                }
            }
            outcome.log10EvidenceMax = std::max(outcome.log10EvidenceMax, evidence.log10Of(counts));
        }
        // At N the verdict is the p-value's own, so that a rejection at the end is always a
        // rejection when peeking, even where the p-value and the quantile disagree in the last
        // digit.
        outcome.rejectedAtEnd = outcome.pValue < kTestLevel;
        outcome.rejectedWhenPeeking = outcome.rejectedWhenPeeking || outcome.rejectedAtEnd;
        outcome.rejectedByEvidence = outcome.log10EvidenceMax >= log10ToReject;
        return outcome;
    }

  private:
    void AddLook(std::int64_t n, SumTable<double>& criticalOf) {
        Pooling pooling = PoolingOf(probability_, static_cast<double>(n));
        if (poolings_.empty() || poolings_.back().pooling.cellOf != pooling.cellOf) {
            const int degrees = pooling.cells - 1;
            double critical = 0.0;
            if (degrees >= 1) {
                if (criticalOf[degrees] == 0.0) {
                    criticalOf[degrees] = ChiSquareCriticalValue(degrees, kTestLevel);
                }
                critical = criticalOf[degrees];
            }
            poolings_.push_back({pooling, critical});
        }
        looks_.push_back({n, poolings_.size() - 1});
    }

    ExperimentPlan plan_;
    ThrowPlan throwPlan_;
    SumTable<double> probability_;
    EvidenceAgainst evidence_;
    std::vector<PreparedPooling> poolings_;
    std::vector<Look> looks_;
};

std::uint64_t ExperimentSeed(std::uint64_t seed, std::int64_t experiment) {
    return Mix64(seed + (static_cast<std::uint64_t>(experiment) + 1) * kGoldenGamma);
}

std::shared_ptr<const PreparedExperiments> Prepare(const ExperimentPlan& plan) {
    return std::make_shared<const PreparedExperiments>(plan);
}

ExperimentOutcome RunExperiment(const PreparedExperiments& prepared, std::int64_t experiment,
                                const std::atomic<bool>* stop) {
    return prepared.run(experiment, stop);
}

ExperimentOutcome RunExperiment(const ExperimentPlan& plan, std::int64_t experiment) {
    return PreparedExperiments(plan).run(experiment, nullptr);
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

/// The background thread that hands the experiments to the arena's workers, and the context
/// that a cancel stops them with.
struct ExperimentRunner::Workers {
    tbb::task_group_context context;
    std::thread thread;
};

ExperimentRunner::ExperimentRunner(ExperimentPlan plan, int threads)
    : plan_(plan),
      outcomes_(static_cast<std::size_t>(std::max<std::int64_t>(plan.experiments, 0))),
      workers_(std::make_unique<Workers>()) {
    workers_->thread = std::thread([this, threads, prepared = Prepare(plan_)] {
        tbb::task_arena arena(threads > 0 ? threads : tbb::task_arena::automatic);
        arena.execute([&] {
            tbb::parallel_for(
                tbb::blocked_range<std::int64_t>(0, plan_.experiments),
                [&](const tbb::blocked_range<std::int64_t>& range) {
                    for (std::int64_t i = range.begin(); i != range.end(); ++i) {
                        if (cancelled_.load(std::memory_order_relaxed)) return;
                        outcomes_[static_cast<std::size_t>(i)] = prepared->run(i, &cancelled_);
                        done_.fetch_add(1, std::memory_order_relaxed);
                    }
                },
                workers_->context);
        });
        finished_.store(true, std::memory_order_release);
    });
}

ExperimentRunner::~ExperimentRunner() {
    cancel();
    workers_->thread.join();
}

std::int64_t ExperimentRunner::done() const {
    return done_.load(std::memory_order_relaxed);
}

bool ExperimentRunner::finished() const {
    return finished_.load(std::memory_order_acquire);
}

bool ExperimentRunner::cancelled() const {
    return cancelled_.load(std::memory_order_relaxed);
}

void ExperimentRunner::cancel() {
    cancelled_.store(true, std::memory_order_relaxed);
    workers_->context.cancel_group_execution();
}

const std::vector<ExperimentOutcome>& ExperimentRunner::outcomes() const {
    return outcomes_;
}

const ExperimentPlan& ExperimentRunner::plan() const {
    return plan_;
}

}  // namespace rollwick
