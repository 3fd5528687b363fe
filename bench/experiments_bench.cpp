// SPDX-License-Identifier: MIT
// The experiment repeated: one experiment of 10,000 throws of ten dice watched at every
// checkpoint, held against FlatOutBurst/10 (the same throws flat out), and a run of experiments
// on range(0) threads (0: every core) for the speed-up. A run of one experiment includes its
// preparation and its handing over to the pool; ExperimentRun/1's time per item is that of an
// experiment alone. The numpy peer of the same experiments
// is bench/experiments_peer.py:
//   taskset -c 3 build/dev/bench/rollwick_bench --benchmark_filter='Experiment|FlatOutBurst/10'
//   taskset -c 3 /usr/bin/python3 bench/experiments_peer.py --experiments 10 --throws 10000 --dice
//   10
#include <benchmark/benchmark.h>

#include "sim/experiments.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

ExperimentPlan FairTenDice(std::int64_t experiments) {
    DiceInForce fair{{}, {1, 1, 1, 1, 1, 1}, kStandardLabels, 10};
    fair.probs.fill(1.0 / kFaceCount);
    return {fair, fair, 10'000, experiments, 7};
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
    for (auto _ : run) {
        const ExperimentRunner runner(FairTenDice(200), pool);
        runner.wait();
        benchmark::DoNotOptimize(runner.outcomes().data());
    }
    run.SetItemsProcessed(run.iterations() * 200);
}
BENCHMARK(ExperimentRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rollwick
