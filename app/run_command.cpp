// SPDX-License-Identifier: MIT
#include "run_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "files/rollwick_file.h"
#include "files/whole_file.h"
#include "readouts/counts_table.h"
#include "readouts/exact_tracker.h"
#include "readouts/table_text.h"
#include "sim/dice_count.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/run_sources.h"
#include "sim/startup.h"

namespace rollwick {
namespace {

const QString kRunOption = QStringLiteral("run");
const QString kSaveRunOption = QStringLiteral("save-run");

/// What the command line asks for, once every value has been read and found good. The sources
/// are shared, so that the work can be copied into the function that runs it.
struct RunAsked {
    DiceState state;
    std::shared_ptr<SeededSources> sources = std::make_shared<SeededSources>();
    std::int64_t throws = 0;
    QString saveRun;  ///< the run's file to write; none when empty
    QString csv;      ///< the counts' file to write; none when empty
};

/// The dice of --dice, --weights and --labels, set up through the rules as the window sets
/// them up, for a run of `seed`.
DiceState DiceOfTheCommandLine(OptionReader& read, std::uint64_t seed) {
    DiceState state = StartUp(seed);
    const int dice = read.diceCount();
    const auto choice = std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), dice);
    if (choice != kDiceOfChoice.end()) {
        CmbDiceChange(state, choiceNames[static_cast<std::size_t>(choice - kDiceOfChoice.begin())]);
    }
    state.faceWeights = read.weights();
    state.faceLabels = read.labels();
    UpdateProbabilities(state);
    // Cleared once the dice are set up, the record begins with them at the first throw.
    ResetHistogram(state);
    return state;
}

/// The state and sources of the file --run names, put in force as the window's Open puts it;
/// a die's run has the seed of --seed or the clock. A file that cannot be read is refused in
/// its own sentence, and dice given besides, or a seed besides a run, are refused too.
void OpenTheRun(OptionReader& read, const QString& path, RunAsked& asked) {
    for (const QString& option : {kDiceOption, kWeightsOption, kLabelsOption}) {
        if (read.given(option)) {
            read.refuse(QStringLiteral("The option '--%1' sets up dice of its own, where --run "
                                       "opens the dice of its file.")
                            .arg(option));
        }
    }
    const std::variant<RollwickFile, QString> opened = ReadRollwickFile(path);
    if (const QString* reason = std::get_if<QString>(&opened)) {
        read.refuse(*reason);
        return;
    }
    const RollwickFile& file = std::get<RollwickFile>(opened);
    if (file.kind == RollwickFileKind::Run && read.given(kSeedOption)) {
        read.refuse(
            QStringLiteral("The option '--seed' starts a run of its own, where --run "
                           "carries on the run of its file."));
    }
    asked.state = StartUp(read.seed());
    PutInForce(asked.state, *asked.sources, file);
}

RunAsked ReadRunAsked(OptionReader& read) {
    RunAsked asked;
    asked.throws = read.count(kThrowsOption, "throws", 1, kMostThrows, 1);
    const QString run = read.fileName(kRunOption, "run's file");
    if (run.isEmpty()) {
        asked.state = DiceOfTheCommandLine(read, read.seed());
    } else {
        OpenTheRun(read, run, asked);
    }
    asked.saveRun = read.fileName(kSaveRunOption, "file to save the run in");
    asked.csv = read.csv();
    return asked;
}

/// Writes `bytes` whole to `path`; false, with the system's reason on standard error, if not.
bool Written(const QString& path, const QByteArray& bytes) {
    if (const auto failure = WriteWholeFile(path, bytes)) {
        std::fprintf(stderr, "rollwick: %s\n", qPrintable(failure->message()));
        return false;
    }
    return true;
}

/// Throws the run on, prints what the chart says of it, and writes what was asked. Returns the
/// exit status: 0, or 1 when a file could not be written.
int ThrowTheRun(RunAsked asked) {
    ThrowFlatOut(asked.state, *asked.sources, asked.throws);
    ExactTracker tracker;
    tracker.follow(asked.state);
    std::printf("%s\n", tracker.description().c_str());
    if (!asked.csv.isEmpty()) {
        const std::string csv = CsvText(CountsTableOf(CountsRowsOf(asked.state, tracker.exact())));
        if (!Written(asked.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())))) {
            return 1;
        }
    }
    if (!asked.saveRun.isEmpty()) {
        const QByteArray bytes =
            RollwickFileBytes(asked.state, asked.sources->saved(), RollwickFileKind::Run);
        if (!Written(asked.saveRun, bytes)) return 1;
    }
    return 0;
}

}  // namespace

HeadlessCommand RunCommand() {
    return {
        .leading = {kThrowsOption, QStringLiteral("N"),
                    QStringLiteral("Throws N throws (1 to %1) of the dice flat out without a "
                                   "window, or N more of the run that --run opens, and prints "
                                   "what the chart says of the run: the throws, the most frequent "
                                   "sum, the fit, the evidence and the seed. With --experiments: "
                                   "N throws in each experiment.")
                        .arg(kMostThrows)},
        .takes = {kDiceOption, kWeightsOption, kLabelsOption, kCsvOption, kSeedOption},
        .own = {{kRunOption, QStringLiteral("FILE"),
                 QStringLiteral("carries on the run saved in the Rollwick file FILE (or throws "
                                "the die it holds), throw for throw as the window would.")},
                {kSaveRunOption, QStringLiteral("FILE"),
                 QStringLiteral("saves the run in the Rollwick file FILE, whole or not at "
                                "all, for the window or --run to carry on.")}},
        .usage = QStringLiteral("rollwick --throws N [--dice D] [--weights a,b,c,d,e,f] "
                                "[--labels a,b,c,d,e,f] [--seed S] [--run FILE] [--save-run FILE] "
                                "[--csv FILE]"),
        .prepare = [](OptionReader& read) -> std::function<int()> {
            RunAsked asked = ReadRunAsked(read);
            return [asked] { return ThrowTheRun(asked); };
        },
    };
}

}  // namespace rollwick
