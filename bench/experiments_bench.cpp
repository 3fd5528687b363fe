// SPDX-License-Identifier: MIT
// The experiment repeated. One experiment of 10,000 throws of ten dice, its preparation and its
// handing over to the pool included; a run of experiments on range(0) threads (0: every core)
// for the speed-up; 1,000 experiments of ten dice at 10,000 and at 1,000,000 throws each, whose
// ratio shows that an experiment costs its looks rather than its throws (at most 3 times); and
// the window's largest repeat, 10,000 experiments of a million throws of ten dice, on
// range(0) threads (at most 2 s on 15 cores). The numpy peer, which throws every die, is
// bench/experiments_peer.py:
//   taskset -c 3 build/dev/bench/rollwick_bench --benchmark_filter='Experiment|FlatOutBurst/10'
//   taskset -c 3 /usr/bin/python3 bench/experiments_peer.py --experiments 10 --throws 10000 --dice
//   10
//   build/dev/bench/rollwick_bench --benchmark_filter='TenDice|LargestRepeat'
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace rollwick
