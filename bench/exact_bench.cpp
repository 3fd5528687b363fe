// SPDX-License-Identifier: MIT
// The cost of the exact distribution beside the throws: forming it, which happens once per
// change of the die or the dice, and what every redraw derives from it and the counts (the fit,
// the statistics' tooltips, the chart's description and the expected-count marks). Both must
// stay a small part of a flat-out tick of ten dice. Working out the throws needed to tell the
// dice in force from fair ones, also once per change of the dice, must stay within 1 ms.
#include <benchmark/benchmark.h>

#include "readouts/exact_readouts.h"
#include "readouts/expected_marks.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/exact_distribution.h"
#include "stats/goodness_of_fit.h"
#include "stats/statistics.h"
#include "stats/throws_needed.h"
#include "ten_loaded_dice.h"

namespace rollwick {
namespace {

void FormExactDistribution(benchmark::State& run) {
    const DiceInForce dice = DiceInForceOf(TenLoadedDice(static_cast<int>(run.range(0))));
    for (auto _ : run) {
        ExactDistribution exact = ExactDistributionOf(dice);
        benchmark::DoNotOptimize(exact);
    }
}
BENCHMARK(FormExactDistribution)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Ten loaded dice with their exact distribution, after a million throws spread over every sum.
struct AfterAMillionThrows {
    DiceState state = TenLoadedDice(1);
    ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));

    AfterAMillionThrows() {
        for (int s = 10; s <= kMaxSum; ++s) {
            state.sumCounts[s] = static_cast<std::int64_t>(1e6 * exact.probability[s]) + s % 3;
        }
    }
};

// The fit alone, as every redraw after a burst forms it.
void FitPerRedraw(benchmark::State& run) {
    const auto [state, exact] = AfterAMillionThrows();
    for (auto _ : run) {
        const auto fit = FitOf(state.sumCounts, exact.probability);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(FitPerRedraw)->Unit(benchmark::kMicrosecond);

// Everything a redraw after a burst derives: the fit and the words and marks that show it.
void ExactReadoutsPerRedraw(benchmark::State& run) {
    const auto [state, exact] = AfterAMillionThrows();
    for (auto _ : run) {
        const auto fit = FitOf(state.sumCounts, exact.probability);
        const StatisticTexts tips =
            StatisticTipsOf(StatisticsOf(state.sumCounts), ThrowCount(state.sumCounts), exact);
        const std::string description = ChartDescription(state, fit);
        const ExpectedMarks marks = ExpectedMarksOf(state, exact);
        benchmark::DoNotOptimize(tips.front().data());
        benchmark::DoNotOptimize(description.data());
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(ExactReadoutsPerRedraw)->Unit(benchmark::kMicrosecond);

// The least number of throws that tells `dice` loaded with `weights` from fair ones, from
// their two exact distributions, as the exact tracker works it out when the dice change.
void FindThrowsNeeded(benchmark::State& run, const char* dice,
                      std::array<std::int16_t, kFaceCount> weights) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, dice);
    state.faceWeights = weights;
    UpdateProbabilities(state);
    const DiceInForce inForce = DiceInForceOf(state);
    for (auto _ : run) {
        const auto needed = ThrowsNeededOf(ExactDistributionOf(inForce).probability,
                                           ExactDistributionOf(FairDiceOf(inForce)).probability);
        benchmark::DoNotOptimize(needed);
    }
}
// About 150 throws; about 4,100; and none up to 10^9, which looks through every pooling.
BENCHMARK_CAPTURE(FindThrowsNeeded, TwoDiceOneFaceDouble, "Two Dice", {2, 1, 1, 1, 1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindThrowsNeeded, TenDiceOneFaceATenthHeavier, "Ten Dice",
                  {11, 10, 10, 10, 10, 10})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindThrowsNeeded, TenDiceTooNearlyFair, "Ten Dice",
                  {5462, 5461, 5461, 5461, 5461, 5461})
    ->Unit(benchmark::kMicrosecond);
// 12 throws, where the power is summed over the ways the throws can fall.
BENCHMARK_CAPTURE(FindThrowsNeeded, TwoDiceOneFaceTenfold, "Two Dice", {10, 1, 1, 1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The power of one die's faces at `throws` throws, as the results window shows it beside the
// share of experiments that reject. At 15 throws three cells are formed and the throws fall in
// 136 ways; at 30 each face is a cell, and the 324,632 ways are beyond what is summed, so the
// fitted law takes over; at 29, pooled in pairs, the power is summed over 465.
void PowerOfOneDie(benchmark::State& run) {
    const DiceInForce loaded = DiceOf({2, 1, 1, 1, 1, 1}, kStandardLabels, 1);
    const DiceInForce fair = FairDiceOf(loaded);
    for (auto _ : run) {
        const double power = PowerOf(loaded.probs, fair.probs, run.range(0));
        benchmark::DoNotOptimize(power);
    }
}
BENCHMARK(PowerOfOneDie)->Arg(15)->Arg(29)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rollwick
