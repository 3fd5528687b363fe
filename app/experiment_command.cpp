// SPDX-License-Identifier: MIT
#include "experiment_command.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "command_line_words.h"
#include "files/whole_file.h"
#include "readouts/experiment_readouts.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/words.h"
#include "sim/experiment_plan.h"
#include "sim/experiments.h"
#include "terminal_progress.h"

namespace rollwick {
namespace {

/// The most experiments the command takes: the outcomes of ten million experiments fill about
/// half a gigabyte.
constexpr std::int64_t kMostExperiments = 10'000'000;

/// What the command line asks for, once every value has been read and found good.
struct ExperimentsAsked {
    ExperimentPlan plan;
    int threads = 0;  ///< the pool's threads, 0 for every core
    QString csv;      ///< the file of one row per experiment; none when empty
};

/// The experiments that `read`'s command line asks for: the dice of the command line, with
/// Stop After at their throws and Test Against as asked.
ExperimentsAsked ReadExperimentsAsked(OptionReader& read) {
    const std::int64_t experiments =
        read.count(kExperimentsOption, "experiments", 1, kMostExperiments, 1);
    read.need(kThrowsOption);
    const std::int64_t throws = read.count(kThrowsOption, "throws", 1, kMostThrows, 1);
    DiceState state = DiceStateAsked(read);
    state.stopAfter = throws;
    return ExperimentsAsked{.plan = PlanExperiments(state, experiments, read.seed()),
                            .threads = read.threads(),
                            .csv = read.csv()};
}

/// Runs the experiments `asked` and prints their shares; writes the CSV when asked. Returns the
/// exit status: 0, or 1 when the CSV could not be written.
int RunExperiments(const ExperimentsAsked& asked) {
    const ExperimentPlan& plan = asked.plan;
    ExperimentPool pool(asked.threads);
    ExperimentRunner runner(plan, pool);
    if (WaitShowingProgress(runner) == WaitEnd::Interrupted) return kInterruptedStatus;
    const std::vector<ExperimentOutcome>& outcomes = runner.outcomes();

    if (!asked.csv.isEmpty()) {
        const std::string csv = CsvText(ExperimentTableOf(outcomes));
        if (const auto failure = WriteWholeFile(
                asked.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())))) {
            std::fprintf(stderr, "rollwick: %s\n", qPrintable(failure->message()));
            return 1;
        }
    }
    // The command line names no hidden weights, so the power is told unless dice of one's own
    // cannot throw a sum the dice thrown can (ExperimentTextsOf()).
    const ExperimentTexts texts = ExperimentTextsOf(plan, SharesOf(outcomes), plan.weightsHidden,
                                                    TestedDiceName(plan.testedAgainst));
    std::printf("%s\n%s.\n%s.\n%s.\n", ExperimentsSeedText(plan.seed).c_str(), texts.atEnd.c_str(),
                texts.whenPeeking.c_str(), texts.byEvidence.c_str());
    if (texts.power) std::printf("%s.\n", texts.power->c_str());
    return 0;
}

}  // namespace

HeadlessCommand ExperimentsCommand() {
    return {
        .leading = {kExperimentsOption, QStringLiteral("K"),
                    QStringLiteral("Runs K experiments (1 to %1) of the dice without a window, "
                                   "and prints how many rejected the dice tested against at the "
                                   "%2: at the end, when peeking at every checkpoint, and by the "
                                   "evidence; with the power of the test.")
                        .arg(QString::number(kMostExperiments),
                             QString::fromStdString(LevelText()))},
        .takes = {kThrowsOption, kDiceOption, kWeightsOption, kLabelsOption, kAgainstOption,
                  kThreadsOption, kCsvOption, kSeedOption},
        .own = {},
        .usage =
            QStringLiteral("rollwick --experiments K --throws N [--dice D] [--weights a,b,c,d,e,f] "
                           "[--labels a,b,c,d,e,f] [--against force|fair|a,b,c,d,e,f] [--seed S] "
                           "[--threads T] [--csv FILE]"),
        .prepare = [](OptionReader& read) -> std::function<int()> {
            const ExperimentsAsked asked = ReadExperimentsAsked(read);
            return [asked] { return RunExperiments(asked); };
        },
    };
}

}  // namespace rollwick
