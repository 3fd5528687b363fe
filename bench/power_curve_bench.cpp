// SPDX-License-Identifier: MIT
// A power curve as Repeat the Experiment's Power Curve runs it: 12 numbers of throws × 1,000
// experiments of two dice 2:1:1:1:1:1 against fair dice, from 19 to 604 throws, planned and run
// on range(0) threads (0: every core):
//   build/dev/bench/rollwick_bench --benchmark_filter=PowerCurve
#include <benchmark/benchmark.h>

#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/power_curve_runner.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

void PowerCurveRun(benchmark::State& run) {
    DiceState state = StartUp(5);
    CmbDiceChange(state, "Two Dice");
    state.faceWeights = {2, 1, 1, 1, 1, 1};
    UpdateProbabilities(state);
    ChooseTestAgainst(state, TestAgainst::FairDice);
    ExperimentPool pool(static_cast<int>(run.range(0)));
    std::uint64_t seed = 7;
    for (auto _ : run) {
        const PowerCurveRunner runner(*PlanPowerCurve(state, kPowerCurveExperiments, seed++), pool);
        runner.wait();
        benchmark::DoNotOptimize(runner.done());
    }
    run.SetItemsProcessed(run.iterations() * kPowerCurvePoints * kPowerCurveExperiments);
}
BENCHMARK(PowerCurveRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rollwick
