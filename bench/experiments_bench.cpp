// SPDX-License-Identifier: MIT
// The experiment repeated. One experiment of 10,000 throws of ten dice, its preparation and its
// handing over to the pool included; a run of experiments on range(0) threads (0: every core)
// for the speed-up; 1,000 experiments of ten dice at 10,000 and at 1,000,000 throws each, whose
// ratio shows that an experiment costs its looks rather than its throws (at most 3 times); the
// window's largest repeat, 10,000 experiments of a million throws of ten dice, on range(0)
// threads (at most 2 s on 15 cores); and the runs of a power curve. The numpy peer, which
// throws every die, is bench/experiments_peer.py:
//   taskset -c 3 build/dev/bench/rollwick_bench --benchmark_filter='Experiment|FlatOutBurst/10'
//   taskset -c 3 /usr/bin/python3 bench/experiments_peer.py --experiments 10 --throws 10000 --dice
//   10
//   build/dev/bench/rollwick_bench --benchmark_filter='TenDice|LargestRepeat|PowerCurve'
#include <benchmark/benchmark.h>

#include <cmath>

#include "sim/experiments.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

ExperimentPlan FairTenDice(std::int64_t experiments, std::int64_t throws = 10'000) {
    DiceInForce fair{{}, {1, 1, 1, 1, 1, 1}, kStandardLabels, 10};
    fair.probs.fill(1.0 / kFaceCount);
    return {fair, fair, throws, experiments, 7};
}

/// Runs `plan` to the end on `pool` once per iteration of `run`.
void RunToTheEnd(benchmark::State& run, const ExperimentPlan& plan, ExperimentPool& pool) {
    for (auto _ : run) {
        const ExperimentRunner runner(plan, pool);
        runner.wait();
        benchmark::DoNotOptimize(runner.outcomes().data());
    }
    run.SetItemsProcessed(run.iterations() * plan.experiments);
}

// A run of one experiment on a thread of its own, its preparation and its handing over to the
// thread included.
void OneExperiment(benchmark::State& run) {
    ExperimentPool pool(1);
    ExperimentPlan plan = FairTenDice(1);
    for (auto _ : run) {
        const ExperimentRunner runner(plan, pool);
        runner.wait();
        benchmark::DoNotOptimize(runner.outcomes().data());
        ++plan.seed;
    }
    run.SetItemsProcessed(run.iterations() * 10'000);
}
BENCHMARK(OneExperiment)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 200 experiments of 10,000 throws of ten dice, on one thread and on every core.
void ExperimentRun(benchmark::State& run) {
    ExperimentPool pool(static_cast<int>(run.range(0)));
    RunToTheEnd(run, FairTenDice(200), pool);
}
BENCHMARK(ExperimentRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 experiments of range(0) throws of ten dice on every core.
void TenDiceExperiments(benchmark::State& run) {
    ExperimentPool pool(0);
    RunToTheEnd(run, FairTenDice(1'000, run.range(0)), pool);
}
BENCHMARK(TenDiceExperiments)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's largest repeat: 10,000 experiments of a million throws of ten dice, on range(0)
// threads.
void LargestRepeat(benchmark::State& run) {
    ExperimentPool pool(static_cast<int>(run.range(0)));
    RunToTheEnd(run, FairTenDice(10'000, 1'000'000), pool);
}
BENCHMARK(LargestRepeat)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

// A power curve's runs: 1,000 experiments of two dice 2:1:1:1:1:1 against fair ones at each of
// 12 numbers of throws, from an eighth of the 151 they need to four times that, evenly spaced on
// a log scale, one run after another on every core (under 1 s in all).
void PowerCurveRuns(benchmark::State& run) {
    const DiceInForce loaded = DiceOf({2, 1, 1, 1, 1, 1}, kStandardLabels, 2);
    const DiceInForce fair = FairDiceOf(loaded);
    constexpr double kNeeded = 151;
    constexpr int kPoints = 12;
    ExperimentPool pool(0);
    for (auto _ : run) {
        for (int k = 0; k < kPoints; ++k) {
            const double throws = kNeeded / 8 * std::pow(32.0, k / (kPoints - 1.0));
            const ExperimentRunner runner({loaded, fair, std::llround(throws), 1'000, 11}, pool);
            runner.wait();
            benchmark::DoNotOptimize(runner.outcomes().data());
        }
    }
    run.SetItemsProcessed(run.iterations() * kPoints * 1'000);
}
BENCHMARK(PowerCurveRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rollwick
