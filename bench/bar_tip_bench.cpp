// SPDX-License-Identifier: MIT
// The cost of a bar's tip. Its text is formed only when the tip is shown or read, and must take
// well under 50 µs; the chances it reads are formed once per change of the dice, beside the
// exact distribution.
#include <benchmark/benchmark.h>

#include "readouts/bar_tips.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "stats/sum_chances.h"
#include "ten_loaded_dice.h"

namespace rollwick {
namespace {

void FormSumChances(benchmark::State& run) {
    const DiceInForce dice = DiceInForceOf(TenLoadedDice(static_cast<int>(run.range(0))));
    for (auto _ : run) {
        SumTable<SumChances> chances = SumChancesOf(dice);
        benchmark::DoNotOptimize(chances);
    }
}
BENCHMARK(FormSumChances)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One tip's text, of a sum in the middle, the widest line of every kind.
void FormBarTip(benchmark::State& run) {
    // A million throws, spread over the sums.
    DiceState state = TenLoadedDice(1);
    for (int s = 10; s <= kMaxSum; ++s) state.sumCounts[s] = 1'000'000 / 51 + s;
    const SumTable<SumChances> chances = SumChancesOf(DiceTestedAgainstOf(state));
    for (auto _ : run) {
        std::string tip = BarTipOf(state, chances, 35);
        benchmark::DoNotOptimize(tip.data());
    }
}
BENCHMARK(FormBarTip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rollwick
