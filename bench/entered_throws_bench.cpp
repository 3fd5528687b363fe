// SPDX-License-Identifier: MIT
// The cost of real throws in: reading the most a run holds, a million throws of ten dice (some
// 20 MB of text), and counting them into the run as the engine counts its throws. Both happen
// once per file or dialog, while the window waits, so they must stay well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "readouts/throws_text.h"
#include "sim/entered_throws.h"
#include "sim/histogram.h"
#include "sim/startup.h"

namespace rollwick {
namespace {

/// The most throws a run holds, of ten dice, as a file writes them: the faces walk through
/// 1 to 6, a step further each line, so that the sums spread.
const std::string& AMillionThrowsOfTenDice() {
    static const std::string text = [] {
        std::string made;
        for (std::int64_t i = 0; i < kMostEnteredThrows; ++i) {
            for (int j = 0; j < 10; ++j) {
                made += static_cast<char>('1' + (i * (j + 1) + j) % 6);
                made += j < 9 ? ',' : '\n';
            }
        }
        return made;
    }();
    return text;
}

void ReadAMillionThrows(benchmark::State& run) {
    const ThrownDice dice{.dice = 10, .labels = kStandardLabels};
    for (auto _ : run) {
        ThrowsReading reading = ReadThrows(AMillionThrowsOfTenDice(), dice);
        benchmark::DoNotOptimize(reading);
    }
    run.SetItemsProcessed(run.iterations() * kMostEnteredThrows);
}
BENCHMARK(ReadAMillionThrows)->Unit(benchmark::kMillisecond);

void EnterAMillionThrows(benchmark::State& run) {
    DiceState state = StartUp(0);
    CmbDiceChange(state, "Ten Dice");
    const EnteredThrows throws = *ReadThrows(AMillionThrowsOfTenDice(), ThrownDiceOf(state)).throws;
    for (auto _ : run) {
        EnterThrows(state, throws);
        benchmark::DoNotOptimize(state.sumCounts);
    }
    run.SetItemsProcessed(run.iterations() * kMostEnteredThrows);
}
BENCHMARK(EnterAMillionThrows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rollwick
