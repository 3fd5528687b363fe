// SPDX-License-Identifier: MIT
#include "experiment_command.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "command_line_words.h"
#include "files/whole_file.h"
#include "readouts/experiment_readouts.h"
#include "readouts/experiment_window_texts.h"
#include "readouts/words.h"
#include "sim/dice_count.h"
#include "sim/experiment_plan.h"
#include "sim/experiments.h"
#include "sim/runs.h"
#include "sim/uniform_source.h"
#include "stats/dice_limits.h"
#include "terminal_progress.h"

namespace rollwick {
namespace {

/// The six numbers of the faces: their weights or their labels.
using Faces = std::array<std::int16_t, kFaceCount>;

/// The most experiments, and the most throws of each, that the command takes: the outcomes of
/// ten million experiments fill about half a gigabyte; a billion throws is what the throws
/// needed look through.
constexpr std::int64_t kMostExperiments = 10'000'000;
constexpr std::int64_t kMostThrows = 1'000'000'000;
constexpr int kMostThreads = 1'024;

const QString kExperiments = QString::fromLatin1(kExperimentsOptionName);
const QString kThrows = QStringLiteral("throws");
const QString kDice = QStringLiteral("dice");
const QString kWeights = QStringLiteral("weights");
const QString kLabels = QStringLiteral("labels");
const QString kAgainst = QStringLiteral("against");
const QString kThreads = QStringLiteral("threads");
const QString kCsv = QStringLiteral("csv");
const QString kSeed = QStringLiteral("seed");
/// The options of the experiments alone.
const std::array<QString, 8> kExperimentOptions{kExperiments, kThrows,  kDice,    kWeights,
                                                kLabels,      kAgainst, kThreads, kCsv};

/// The first of `arguments` after the program's name that is an option of the experiments alone,
/// as typed up to any joined value; empty when there is none.
QString FirstExperimentOption(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = arguments[i].section(u'=', 0, 0);
        for (const QString& name : kExperimentOptions) {
            if (option == QStringLiteral("--") + name) return option;
        }
    }
    return {};
}

/// How the experiments' command line goes, for its usage errors.
constexpr char kUsage[] =
    "rollwick --experiments K --throws N [--dice D] [--weights a,b,c,d,e,f] "
    "[--labels a,b,c,d,e,f] [--against force|fair] [--seed S] [--threads T] [--csv FILE]";

/// A decimal number from `least` to `most`, digits alone; nothing for any other text.
std::optional<std::int64_t> WholeNumber(const QString& text, std::int64_t least,
                                        std::int64_t most) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const std::int64_t value = text.toLongLong();
    if (value < least || value > most) return std::nullopt;
    return value;
}

/// Six whole numbers from `least` to `most`, joined by commas.
std::optional<Faces> SixNumbers(const QString& text, int least, int most) {
    const QStringList parts = text.split(u',');
    if (parts.size() != kFaceCount) return std::nullopt;
    Faces numbers{};
    for (int k = 0; k < kFaceCount; ++k) {
        const auto value = WholeNumber(parts[k], least, most);
        if (!value) return std::nullopt;
        numbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(*value);
    }
    return numbers;
}

/// What the command line asks for, once every value has been read and found good.
struct ExperimentsAsked {
    ExperimentPlan plan;
    int threads = 0;  ///< the pool's threads, 0 for every core
    QString csv;      ///< the file of one row per experiment; none when empty
};

/// Reads the values of the options one kind at a time, each with its default when not given.
/// The first value found bad is the one refused; once one is, what the others read means
/// nothing.
class OptionReader {
  public:
    explicit OptionReader(const QCommandLineParser& parser) : parser_(parser) {}

    /// The first refusal, if any value was found bad.
    const std::optional<QString>& refusal() const { return refusal_; }

    /// The whole number given for `option`, from `least` to `most`, named `what` when refused;
    /// `otherwise` when it is not given.
    std::int64_t count(const QString& option, const char* what, std::int64_t least,
                       std::int64_t most, std::int64_t otherwise) {
        if (!parser_.isSet(option)) return otherwise;
        const auto value = WholeNumber(parser_.value(option), least, most);
        if (!value) {
            refuse(QStringLiteral("The %1 '%2' are not a whole number from %3 to %4.")
                       .arg(QLatin1String(what), OnOneLine(parser_.value(option)),
                            QString::number(least), QString::number(most)));
        }
        return value.value_or(otherwise);
    }

    /// Refuses a command line without `option`, which the experiments cannot do without.
    void need(const QString& option) {
        if (!parser_.isSet(option)) refuse(QStringLiteral("--experiments needs --%1.").arg(option));
    }

    int diceCount() {
        if (!parser_.isSet(kDice)) return 1;
        const auto chosen = WholeNumber(parser_.value(kDice), 1, kMaxDice);
        if (!chosen ||
            std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), *chosen) == kDiceOfChoice.end()) {
            refuse(QStringLiteral("The dice '%1' are not one of %2.")
                       .arg(OnOneLine(parser_.value(kDice)),
                            QString::fromStdString(DiceChoicesText())));
            return 1;
        }
        return static_cast<int>(*chosen);
    }

    Faces weights() {
        const Faces even = DiceState{}.faceWeights;
        if (!parser_.isSet(kWeights)) return even;
        const auto given = SixNumbers(parser_.value(kWeights), 0, kMaxWeight);
        int total = 0;
        for (const std::int16_t w : given.value_or(Faces{})) total += w;
        if (!given || total == 0 || total > kMaxWeight) {
            refuse(QStringLiteral("The weights '%1' are not six whole numbers from 0 to %2, "
                                  "joined by commas, with a total from 1 to %2.")
                       .arg(OnOneLine(parser_.value(kWeights)), QString::number(kMaxWeight)));
            return even;
        }
        return *given;
    }

    Faces labels() {
        if (!parser_.isSet(kLabels)) return kStandardLabels;
        const auto given = SixNumbers(parser_.value(kLabels), kLowestLabel, kHighestLabel);
        if (!given) {
            refuse(QStringLiteral("The labels '%1' are not six whole numbers from %2 to %3, "
                                  "joined by commas.")
                       .arg(OnOneLine(parser_.value(kLabels)), QString::number(kLowestLabel),
                            QString::number(kHighestLabel)));
        }
        return given.value_or(kStandardLabels);
    }

    /// Whether the dice are tested against fair dice rather than the dice in force.
    bool againstFair() {
        const QString against =
            parser_.isSet(kAgainst) ? parser_.value(kAgainst) : QStringLiteral("fair");
        if (against != QLatin1String("force") && against != QLatin1String("fair")) {
            refuse(QStringLiteral("The dice tested against '%1' are neither 'force' nor 'fair'.")
                       .arg(OnOneLine(against)));
        }
        return against == QLatin1String("fair");
    }

    std::uint64_t seed() {
        if (!parser_.isSet(kSeed)) return ClockSeed();
        const auto seed = SeedFromText(parser_.value(kSeed).toStdString());
        if (!seed) refuse(NotASeedReason(parser_.value(kSeed)));
        return seed.value_or(0);
    }

    QString csv() {
        if (parser_.isSet(kCsv) && parser_.value(kCsv).isEmpty()) {
            refuse(QStringLiteral("The CSV file has no name."));
        }
        return parser_.value(kCsv);
    }

  private:
    void refuse(const QString& reason) {
        if (!refusal_) refusal_ = reason;
    }

    const QCommandLineParser& parser_;
    std::optional<QString> refusal_;
};

/// The state that the experiments throw from: the dice of the command line, with Stop After
/// at their throws and Test Against as asked.
DiceState StateAsked(OptionReader& read, std::int64_t throws) {
    DiceState state;
    const int count = read.diceCount();
    const Faces weights = read.weights();
    const DiceInForce dice = DiceOf(weights, read.labels(), count);
    state.diceCount = static_cast<std::int16_t>(dice.count);
    state.faceWeights = dice.weights;
    state.faceLabels = dice.labels;
    state.faceProbs = dice.probs;
    state.stopAfter = throws;
    state.testAgainstFair = read.againstFair();
    return state;
}

/// The usage error of a command line that is not one of the experiments, or nothing.
std::optional<QString> NotExperimentsWhy(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) return parser.errorText();
    if (!parser.positionalArguments().isEmpty()) {
        return UnexpectedArgumentReason(parser.positionalArguments().constFirst());
    }
    if (!parser.isSet(kExperiments)) {
        return QStringLiteral("The option '%1' works only with --experiments.")
            .arg(FirstExperimentOption(arguments));
    }
    return std::nullopt;
}

/// What `arguments` ask for, or the usage error that refuses them.
std::variant<ExperimentsAsked, QString> ReadExperimentsAsked(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(kSeed, QString(), QStringLiteral("S")));
    AddExperimentOptions(parser);
    if (const auto why = NotExperimentsWhy(parser, arguments)) return *why;
    OptionReader read(parser);
    const std::int64_t experiments =
        read.count(kExperiments, "experiments", 1, kMostExperiments, 1);
    read.need(kThrows);
    const std::int64_t throws = read.count(kThrows, "throws", 1, kMostThrows, 1);
    const DiceState state = StateAsked(read, throws);
    ExperimentsAsked asked{
        .plan = PlanExperiments(state, experiments, read.seed()),
        .threads = static_cast<int>(read.count(kThreads, "threads", 1, kMostThreads, 0)),
        .csv = read.csv()};
    if (read.refusal()) return *read.refusal();
    return asked;
}

}  // namespace

void AddExperimentOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {kExperiments,
         QStringLiteral("Runs K experiments (1 to %1) of the dice without a window, and prints "
                        "how many rejected the dice tested against at the %2: at the end, "
                        "when peeking at every checkpoint, and by the evidence; with the power "
                        "of the test.")
             .arg(QString::number(kMostExperiments), QString::fromStdString(LevelText())),
         QStringLiteral("K")},
        {kThrows,
         QStringLiteral("With --experiments: N throws (1 to %1) in each experiment.")
             .arg(kMostThrows),
         QStringLiteral("N")},
        {kDice,
         QStringLiteral("With --experiments: throws D dice, %1 (1 unless given).")
             .arg(QString::fromStdString(DiceChoicesText())),
         QStringLiteral("D")},
        {kWeights,
         QStringLiteral("With --experiments: the weight of each face, six whole numbers "
                        "from 0 to %1 (all 1 unless given).")
             .arg(kMaxWeight),
         QStringLiteral("a,b,c,d,e,f")},
        {kLabels,
         QStringLiteral("With --experiments: the value each face counts, six whole "
                        "numbers from 1 to 6 (1,2,3,4,5,6 unless given)."),
         QStringLiteral("a,b,c,d,e,f")},
        {kAgainst,
         QStringLiteral("With --experiments: tests against the dice in force or "
                        "against fair dice (fair unless given)."),
         QStringLiteral("force|fair")},
        {kThreads,
         QStringLiteral("With --experiments: runs on T threads (every core unless "
                        "given); the outcomes are the same on any number."),
         QStringLiteral("T")},
        {kCsv,
         QStringLiteral("With --experiments: writes one row per experiment to FILE, whole "
                        "or not at all."),
         QStringLiteral("FILE")},
    });
}

bool AsksForExperiments(const QStringList& arguments) {
    return !FirstExperimentOption(arguments).isEmpty();
}

int RunExperimentsCommand(const QStringList& arguments) {
    const auto read = ReadExperimentsAsked(arguments);
    if (const auto* refusal = std::get_if<QString>(&read)) {
        return ReportUsageError(*refusal, kUsage);
    }
    const ExperimentsAsked& asked = std::get<ExperimentsAsked>(read);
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
    // The command line names no hidden weights, so the power is always told.
    const ExperimentTexts texts = ExperimentTextsOf(plan, SharesOf(outcomes), plan.weightsHidden,
                                                    TestedDiceName(plan.testedAgainstFair));
    std::printf("%s\n%s.\n%s.\n%s.\n%s.\n", ExperimentsSeedText(plan.seed).c_str(),
                texts.atEnd.c_str(), texts.whenPeeking.c_str(), texts.byEvidence.c_str(),
                texts.power->c_str());
    return 0;
}

}  // namespace rollwick
