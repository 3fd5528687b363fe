// SPDX-License-Identifier: MIT
#include "power_curve_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "files/whole_file.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/numbers.h"
#include "readouts/power_curve_readouts.h"
#include "readouts/words.h"
#include "sim/experiment_pool.h"
#include "sim/power_curve_plan.h"
#include "sim/power_curve_runner.h"
#include "stats/throws_needed.h"
#include "terminal_progress.h"

namespace rollwick {
namespace {

/// The most experiments at each point: twelve points of a million outcomes fill about half a
/// gigabyte, as the experiments' own command allows at most.
constexpr std::int64_t kMostExperimentsAtEachPoint = 1'000'000;

const QString kPowerCurveOption = QStringLiteral("power-curve");

/// What the command line asks for, once every value has been read and found good.
struct PowerCurveAsked {
    PowerCurvePlan plan;
    int threads = 0;  ///< the pool's threads, 0 for every core
    QString csv;      ///< the file of one row per point; none when empty
};

/// The power curve that `read`'s command line asks for, or none when it refused a value or the
/// dice have no curve (which it then refuses too).
std::optional<PowerCurveAsked> ReadPowerCurveAsked(OptionReader& read) {
    const std::int64_t experiments = read.count(
        kExperimentsOption, "experiments", 1, kMostExperimentsAtEachPoint, kPowerCurveExperiments);
    const DiceState state = DiceStateAsked(read);
    const std::uint64_t seed = read.seed();
    const int threads = read.threads();
    const QString csv = read.csv();
    if (read.refusal()) return std::nullopt;
    std::optional<PowerCurvePlan> plan = PlanPowerCurve(state, experiments, seed);
    if (!plan) {
        read.refuse(QStringLiteral("No number of throws up to %1 tells the dice from those they "
                                   "are tested against: there is no power curve to draw.")
                        .arg(QString::fromStdString(GroupedCount(kMostThrowsNeeded))));
        return std::nullopt;
    }
    return PowerCurveAsked{.plan = std::move(*plan), .threads = threads, .csv = csv};
}

/// Runs the curve `asked` and prints its points; writes the CSV when asked. Returns the exit
/// status: 0, 1 when the CSV could not be written, or kInterruptedStatus when Ctrl+C stopped
/// it, with nothing written. On a terminal, standard error shows its progress meanwhile.
int RunPowerCurve(const PowerCurveAsked& asked) {
    const PowerCurvePlan& plan = asked.plan;
    ExperimentPool pool(asked.threads);
    PowerCurveRunner runner(plan, pool);
    const WaitedWork work{.total = runner.experiments(),
                          .done = [&] { return runner.done(); },
                          .work = [&] { return runner.workDone(); },
                          .finished = [&] { return runner.finished(); },
                          .cancel = [&] { runner.cancel(); }};
    if (WaitShowingProgress(work) == WaitEnd::Interrupted) return kInterruptedStatus;
    const std::vector<PowerCurvePoint> points = PowerCurvePointsOf(plan, runner.shares());
    // The command line names no hidden weights, so the power is always told.
    if (!asked.csv.isEmpty()) {
        const std::string csv = CsvText(PowerCurveTableOf(points, false));
        if (const auto failure = WriteWholeFile(
                asked.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())))) {
            std::fprintf(stderr, "rollwick: %s\n", qPrintable(failure->message()));
            return 1;
        }
    }
    std::printf("%s\n%s\n", ExperimentsSeedText(plan.each.seed).c_str(),
                PowerCurveHeading(plan, false).c_str());
    const std::string_view tested = TestedDiceName(plan.each.testedAgainst);
    for (const PowerCurvePoint& point : points) {
        std::printf("%s\n", PowerCurvePointText(point, false, tested).c_str());
    }
    return 0;
}

}  // namespace

HeadlessCommand PowerCurveCommand() {
    return {
        .leading = {kPowerCurveOption, QString(),
                    QStringLiteral("Runs %1 experiments (or K with --experiments) of the dice "
                                   "without a window at each of %2 numbers of throws, from an "
                                   "eighth of the throws needed to four times them, and prints "
                                   "at each the test's power and how many rejected the dice "
                                   "tested against at the %3, at the end and by the evidence.")
                        .arg(QString::fromStdString(GroupedCount(kPowerCurveExperiments)))
                        .arg(kPowerCurvePoints)
                        .arg(QString::fromStdString(LevelText()))},
        .takes = {kExperimentsOption, kDiceOption, kWeightsOption, kLabelsOption, kAgainstOption,
                  kThreadsOption, kCsvOption, kSeedOption},
        .own = {},
        .usage = QStringLiteral(
            "rollwick --power-curve [--experiments K] [--dice D] [--weights a,b,c,d,e,f] "
            "[--labels a,b,c,d,e,f] [--against force|fair|a,b,c,d,e,f] [--seed S] [--threads T] "
            "[--csv FILE]"),
        .prepare = [](OptionReader& read) -> std::function<int()> {
            const std::optional<PowerCurveAsked> asked = ReadPowerCurveAsked(read);
            if (!asked) return [] { return 0; };
            return [asked = *asked] { return RunPowerCurve(asked); };
        },
    };
}

}  // namespace rollwick
