// SPDX-License-Identifier: MIT
// The running record's cost: one checkpoint as a burst records it, and the convergence
// window's redraw at 3,000 points, a record longer than days flat out give (the series replaced
// from the record and the window painted, offscreen). The redraw must stay well under the 20 ms
// between two ticks: under 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "offscreen_application.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/evidence.h"
#include "stats/exact_distribution.h"
#include "stats/statistics.h"
#include "ui/charts/charted_convergence_window.h"

namespace rollwick {
namespace {

/// A loaded die with a record of `points` points, reached as the engine's stretches would
/// leave the counts at each checkpoint, but set rather than thrown.
DiceState RecordOf(std::size_t points) {
    DiceState state = StartUp(0);
    state.faceWeights = {1, 2, 3, 4, 5, 6};
    UpdateProbabilities(state);
    int sum = 1;
    while (state.record.points.size() < points) {
        state.sumCounts[sum] += ThrowsBeforeTheCheckpoint(state);
        sum = sum % kHighestLabel + 1;
        KeepRecord(state);
    }
    return state;
}

void ConvergenceRedraw(benchmark::State& run) {
    bench::OffscreenApplication();
    QWidget beside;
    ChartedConvergenceWindow window(beside);
    window.show();
    // Two states one throw apart, so that every redraw has a new last point to draw.
    DiceState states[2] = {RecordOf(static_cast<std::size_t>(run.range(0))), {}};
    states[1] = states[0];
    ++states[1].sumCounts[3];
    QPixmap canvas(window.size());
    int turn = 0;
    for (auto _ : run) {
        window.follow(states[turn]);
        window.render(&canvas);
        turn = 1 - turn;
    }
    run.counters["points"] = static_cast<double>(RecordRowsOf(states[0]).size());
}
BENCHMARK(ConvergenceRedraw)->Arg(3000)->Arg(200)->Unit(benchmark::kMillisecond);

// One checkpoint as the engine records it after a stretch of ten dice: the statistics, the fit
// and the point. The counts stay at a million throws and the checkpoint is made due at them
// each time, so that every iteration records the same point.
void RecordACheckpoint(benchmark::State& run) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    // Spread as the dice would throw them, so that the fit is a close one and its p-value takes
    // Boost's full work rather than a quick 0.
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    for (int s = 10; s <= kMaxSum; ++s) {
        state.sumCounts[s] = static_cast<std::int64_t>(1e6 * exact.probability[s]);
    }
    KeepRecord(state);
    const std::int64_t throws = ThrowCount(state.sumCounts);
    for (auto _ : run) {
        state.record.nextCheckpoint = throws;
        KeepRecord(state);
        state.record.points.pop_back();
    }
}
BENCHMARK(RecordACheckpoint)->Unit(benchmark::kMicrosecond);

// The evidence alone at a point of ten dice after a million throws: one log-gamma per prior
// size and sum thrown, the rest formed once for the dice.
void EvidenceOfACheckpoint(benchmark::State& run) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    for (int s = 10; s <= kMaxSum; ++s) {
        state.sumCounts[s] = static_cast<std::int64_t>(1e6 * exact.probability[s]);
    }
    const EvidenceAgainst evidence(exact.probability);
    for (auto _ : run) benchmark::DoNotOptimize(evidence.log10Of(state.sumCounts));
}
BENCHMARK(EvidenceOfACheckpoint)->Unit(benchmark::kMicrosecond);

// The evidence of an experiment kept up throw by throw, a million throws of ten dice taken in
// as the runner takes them, per throw: a product for each prior size, where a logarithm a throw
// was the cost of one size. Its reading at a look, a log-gamma a size, is timed apart.
void EvidenceKeptUpThrowByThrow(benchmark::State& run) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    const ExactDistribution exact = ExactDistributionOf(DiceInForceOf(state));
    const EvidenceAgainst against(exact.probability);
    // Sums in the proportions of fair dice, spread over the run as a fixed stride walks them.
    std::vector<int> sums;
    for (int s = 10; s <= kMaxSum; ++s) {
        sums.insert(sums.end(), static_cast<std::size_t>(1e4 * exact.probability[s]) + 1, s);
    }
    for (auto _ : run) {
        RunningEvidence evidence(against);
        SumTable<std::int64_t> counts{};
        for (std::size_t t = 0, i = 0; t < 1'000'000; ++t, i = (i + 7'919) % sums.size()) {
            evidence.add(sums[i], counts[sums[i]]++);
        }
        benchmark::DoNotOptimize(evidence.log10Of(counts));
    }
    run.SetItemsProcessed(run.iterations() * 1'000'000);
}
BENCHMARK(EvidenceKeptUpThrowByThrow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rollwick
