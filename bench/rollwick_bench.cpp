// SPDX-License-Identifier: MIT
// Speed of the roll engine against its floor, the uniform draws it needs, and against the burst
// a user would write with the standard library alone, measured in one run. After the run it
// writes the ratio of each piece of work to its floor to standard error, so that the results
// keep whatever format Google Benchmark's flags chose.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sim/dice_state.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/running_record.h"
#include "sim/startup.h"
#include "sim/statistic_captions.h"
#include "sim/uniform_source.h"

namespace rollwick {
namespace {

constexpr std::uint64_t kSeed = 20'240'601;
constexpr std::array<double, kFaceCount> kLoadedDie{0.1, 0.3, 0.05, 0.25, 0.2, 0.1};

/// When the running record's next point falls due in a benchmark's bursts.
enum class PointsDue {
    AsTheRunGoes,  ///< by the record's own rule: once in many bursts once the counts are large
    EveryBurst,    ///< halfway through every burst, so that each one records a point
    Never,         ///< never, as though there were no record
};

// One flat-out tick from rest: a burst of 10,000 throws of range(0) dice of a loaded die,
// their bars, the big dice and the statistics captions. The histogram keeps growing from tick
// to tick, as it does on screen.
void FlatOutBurstOf(benchmark::State& run, PointsDue due) {
    DiceState state = StartUp(0);
    state.diceCount = static_cast<std::int16_t>(run.range(0));
    ResetHistogram(state);
    state.faceProbs = kLoadedDie;
    state.rollMode = RollMode::FlatOut;
    Pcg64Source source(kSeed);
    for (auto _ : run) {
        state.rollState = 0;
        if (due == PointsDue::EveryBurst) {
            state.record.nextCheckpoint = ThrowCount(state.sumCounts) + kBurstThrows / 2;
        } else if (due == PointsDue::Never) {
            state.record.nextCheckpoint = std::numeric_limits<std::int64_t>::max();
        }
        Timer1Tick(state, source);
    }
    run.SetItemsProcessed(run.iterations() * kBurstThrows);
}

void FlatOutBurst(benchmark::State& run) {
    FlatOutBurstOf(run, PointsDue::AsTheRunGoes);
}
BENCHMARK(FlatOutBurst)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

// The record's points cost the fit and the evidence each; these two hold the burst that records
// one in every burst, the most the record's rule asks from a million throws on, and the one
// that records none, against the burst as it runs.
void FlatOutBurstRecordingEach(benchmark::State& run) {
    FlatOutBurstOf(run, PointsDue::EveryBurst);
}
BENCHMARK(FlatOutBurstRecordingEach)->Arg(10)->Unit(benchmark::kMicrosecond);

void FlatOutBurstRecordingNone(benchmark::State& run) {
    FlatOutBurstOf(run, PointsDue::Never);
}
BENCHMARK(FlatOutBurstRecordingNone)->Arg(10)->Unit(benchmark::kMicrosecond);

// range(0) uniform numbers from the program's own generator and nothing else.
void UniformDraws(benchmark::State& run) {
    Pcg64Source source(kSeed);
    const auto draws = run.range(0);
    for (auto _ : run) {
        for (std::int64_t i = 0; i < draws; ++i) benchmark::DoNotOptimize(source.next());
    }
    run.SetItemsProcessed(run.iterations() * draws);
}
BENCHMARK(UniformDraws)->Arg(100'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The ten-dice burst as a user would write it with the standard library: std::mt19937 through
// std::uniform_real_distribution<double>, a chain of comparisons against the running sums of
// the same loaded die, and a histogram of the sums.
void PeerBurst(benchmark::State& run) {
    constexpr int kDice = 10;
    std::mt19937 engine(kSeed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::array<double, kFaceCount> upTo{};
    double total = 0.0;
    for (int k = 0; k < kFaceCount; ++k) upTo[k] = total += kLoadedDie[k];
    SumTable<std::int64_t> histogram{};
    for (auto _ : run) {
        for (int t = 0; t < kBurstThrows; ++t) {
            int sum = 0;
            for (int die = 0; die < kDice; ++die) {
                const double u = uniform(engine);
                if (u < upTo[0]) {
                    sum += 1;
                } else if (u < upTo[1]) {
                    sum += 2;
                } else if (u < upTo[2]) {
                    sum += 3;
                } else if (u < upTo[3]) {
                    sum += 4;
                } else if (u < upTo[4]) {
                    sum += 5;
                } else {
                    sum += 6;
                }
            }
            ++histogram[sum];
        }
        benchmark::DoNotOptimize(histogram.data());
    }
    run.SetItemsProcessed(run.iterations() * kBurstThrows);
}
BENCHMARK(PeerBurst)->Unit(benchmark::kMicrosecond);

// Every sum counted, the largest counts shared, totals past 2^31.
void UpdateStatisticsFullHistogram(benchmark::State& run) {
    DiceState state;
    for (int s = 1; s <= kMaxSum; ++s) state.sumCounts[s] = 40'000'000 + (s % 7) * 1'000'003;
    for (auto _ : run) {
        UpdateStatistics(state);
        benchmark::DoNotOptimize(state.controls.lblStatistics.front().data());
    }
}
BENCHMARK(UpdateStatisticsFullHistogram);

/// A piece of work and the floor it is held against, by benchmark name; after the run each
/// pair whose two benchmarks ran prints work / floor.
struct Ratio {
    const char* work;
    const char* floor;
};

// Targets: each burst at most 1.5 times its draws; the ten-dice burst with the record within
// 2% of the one without; the peer at least 8 times the ten-dice burst; experiments of a million
// throws at most 3 times those of 10,000; the run of experiments on one thread against every
// core, the speed-up, at least 0.8 times the cores.
constexpr Ratio kRatios[] = {
    {"FlatOutBurst/10", "UniformDraws/100000"},
    {"FlatOutBurst/10", "FlatOutBurstRecordingNone/10"},
    {"FlatOutBurstRecordingEach/10", "FlatOutBurstRecordingNone/10"},
    {"FlatOutBurstRecordingEach/10", "UniformDraws/100000"},
    {"FlatOutBurst/1", "UniformDraws/10000"},
    {"PeerBurst", "FlatOutBurst/10"},
    {"FormExactDistribution/1", "FlatOutBurst/10"},
    {"FormExactDistribution/1000", "FlatOutBurst/10"},
    {"FitPerRedraw", "FlatOutBurst/10"},
    {"ExactReadoutsPerRedraw", "FlatOutBurst/10"},
    {"RecordACheckpoint", "FlatOutBurst/1"},
    {"EvidenceOfACheckpoint", "FlatOutBurst/10"},
    {"TenDiceExperiments/1000000/real_time", "TenDiceExperiments/10000/real_time"},
    {"ExperimentRun/1/real_time", "ExperimentRun/0/real_time"},
};

/// Hands every report to the display reporter that Google Benchmark's flags chose, and keeps
/// the real time per iteration of each benchmark in seconds: the median over the repetitions
/// when there are several, else the single run.
class RecordingReporter final : public benchmark::BenchmarkReporter {
  public:
    RecordingReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || median)) {
                seconds_[r.run_name.str()] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
        }
        display_->ReportRuns(runs);
    }

    void Finalize() override { display_->Finalize(); }

    std::optional<double> seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        if (found == seconds_.end()) return std::nullopt;
        return found->second;
    }

  private:
    // The library hands out its default display reporter for the caller to own.
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, double> seconds_;
};

void PrintRatios(const RecordingReporter& reporter) {
    bool first = true;
    for (const Ratio& ratio : kRatios) {
        const auto work = reporter.seconds(ratio.work);
        const auto floor = reporter.seconds(ratio.floor);
        if (!work || !floor) continue;
        if (first) std::fprintf(stderr, "\nEach piece of work against its floor:\n");
        first = false;
        std::fprintf(stderr, "%s / %s = %.3f\n", ratio.work, ratio.floor, *work / *floor);
    }
}

}  // namespace
}  // namespace rollwick

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    rollwick::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    rollwick::PrintRatios(reporter);
    return 0;
}
