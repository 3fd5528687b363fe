// SPDX-License-Identifier: MIT
// Speed of the roll engine against its floor, the uniform draws it needs, measured in one run.
// After the run it prints the ratio of each flat-out burst to the draws it makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "sim/dice_state.h"
#include "sim/roll_engine.h"
#include "sim/statistics.h"
#include "sim/uniform_source.h"

namespace rollwick {
namespace {

constexpr std::uint64_t kSeed = 20'240'601;

// One flat-out tick from rest: a burst of 10,000 throws of range(0) dice of a loaded die,
// their bars, the big dice and the statistics captions. The histogram keeps growing from tick
// to tick, as it does on screen.
void FlatOutBurst(benchmark::State& run) {
    DiceState state;
    state.diceCount = static_cast<std::int16_t>(run.range(0));
    state.faceProbs = {0.1, 0.3, 0.05, 0.25, 0.2, 0.1};
    for (BarShape& bar : state.controls.shpBar) bar.top = kAxisBottom;
    state.rollMode = 2;
    Mt64Source source(kSeed);
    for (auto _ : run) {
        state.rollState = 0;
        Timer1Tick(state, source);
    }
    run.SetItemsProcessed(run.iterations() * kBurstThrows);
}
BENCHMARK(FlatOutBurst)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

// range(0) uniform numbers from the engine's own generator and nothing else.
void UniformDraws(benchmark::State& run) {
    Mt64Source source(kSeed);
    const auto draws = run.range(0);
    for (auto _ : run) {
        for (std::int64_t i = 0; i < draws; ++i) benchmark::DoNotOptimize(source.next());
    }
    run.SetItemsProcessed(run.iterations() * draws);
}
BENCHMARK(UniformDraws)->Arg(100'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// Every sum counted, the largest counts shared, totals past 2^31.
void UpdateStatisticsFullHistogram(benchmark::State& run) {
    DiceState state;
    for (int s = 1; s <= kMaxSum; ++s) state.sumCounts[s] = 40'000'000 + (s % 7) * 1'000'003;
    for (auto _ : run) {
        UpdateStatistics(state);
        benchmark::DoNotOptimize(state.controls.lblMean.data());
    }
}
BENCHMARK(UpdateStatisticsFullHistogram);

/// Prints as the console reporter does and keeps the real time per iteration of each
/// benchmark, in seconds: the median over the repetitions when there are several, else the
/// single run. Colours only a terminal.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || median)) {
                seconds_[r.run_name.str()] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const std::string& work, const std::string& floor) const {
        const auto w = seconds_.find(work);
        const auto f = seconds_.find(floor);
        if (w == seconds_.end() || f == seconds_.end()) return;
        std::printf("%s / %s = %.2f\n", work.c_str(), floor.c_str(), w->second / f->second);
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace rollwick

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rollwick::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nEach burst against the uniform draws it makes:\n");
    reporter.PrintRatio("FlatOutBurst/10", "UniformDraws/100000");
    reporter.PrintRatio("FlatOutBurst/1", "UniformDraws/10000");
    return 0;
}
