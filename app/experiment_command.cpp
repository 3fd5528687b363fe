// SPDX-License-Identifier: MIT
#include "experiment_command.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "files/whole_file.h"
#include "readouts/experiment_readouts.h"
#include "sim/dice_count.h"
#include "sim/experiments.h"
#include "sim/face_weights.h"
#include "sim/runs.h"
#include "sim/tested_dice.h"
#include "sim/uniform_source.h"

namespace rollwick {
namespace {

constexpr int kUsageErrorStatus = 2;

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

/// The value as typed, on one line whatever it holds.
QString Shown(QString text) {
    text.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("?"));
    return text;
}

int ReportUsageError(const QString& reason) {
    std::fprintf(stderr,
                 "rollwick: %s Usage: rollwick --experiments K --throws N [--dice D] "
                 "[--weights a,b,c,d,e,f] [--labels a,b,c,d,e,f] [--against force|fair] "
                 "[--seed S] [--threads T] [--csv FILE]\n",
                 qPrintable(reason));
    return kUsageErrorStatus;
}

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
std::optional<std::array<std::int16_t, kFaceCount>> SixNumbers(const QString& text, int least,
                                                               int most) {
    const QStringList parts = text.split(u',');
    if (parts.size() != kFaceCount) return std::nullopt;
    std::array<std::int16_t, kFaceCount> numbers{};
    for (int k = 0; k < kFaceCount; ++k) {
        const auto value = WholeNumber(parts[k], least, most);
        if (!value) return std::nullopt;
        numbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(*value);
    }
    return numbers;
}

/// What the command line asks for, once every value has been read and found good.
struct ExperimentRequest {
    ExperimentPlan plan;
    bool fairDice = false;
    int threads = 0;
    QString csv;
};

/// The request, or the exit status of the usage error reported.
struct ReadRequest {
    std::optional<ExperimentRequest> request;
    int status = 0;
};

ReadRequest Refuse(const QString& reason) {
    return {std::nullopt, ReportUsageError(reason)};
}

ReadRequest ReadExperimentRequest(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(kSeed, QString(), QStringLiteral("S")));
    AddExperimentOptions(parser);
    if (!parser.parse(arguments)) return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("Unexpected argument '%1'.")
                          .arg(Shown(parser.positionalArguments().constFirst())));
    }
    if (!parser.isSet(kExperiments)) {
        return Refuse(QStringLiteral("The option '%1' works only with --experiments.")
                          .arg(FirstExperimentOption(arguments)));
    }
    ExperimentRequest request;
    ExperimentPlan& plan = request.plan;
    const auto experiments = WholeNumber(parser.value(kExperiments), 1, kMostExperiments);
    if (!experiments) {
        return Refuse(
            QStringLiteral("The experiments '%1' are not a whole number from 1 to %2.")
                .arg(Shown(parser.value(kExperiments)), QString::number(kMostExperiments)));
    }
    plan.experiments = *experiments;
    if (!parser.isSet(kThrows)) return Refuse(QStringLiteral("--experiments needs --throws."));
    const auto throws = WholeNumber(parser.value(kThrows), 1, kMostThrows);
    if (!throws) {
        return Refuse(QStringLiteral("The throws '%1' are not a whole number from 1 to %2.")
                          .arg(Shown(parser.value(kThrows)), QString::number(kMostThrows)));
    }
    plan.throws = *throws;

    int count = 1;
    if (parser.isSet(kDice)) {
        const auto chosen = WholeNumber(parser.value(kDice), 1, kMaxDice);
        if (!chosen ||
            std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), *chosen) == kDiceOfChoice.end()) {
            return Refuse(QStringLiteral("The dice '%1' are not one of 1 to 6, 8 or 10.")
                              .arg(Shown(parser.value(kDice))));
        }
        count = static_cast<int>(*chosen);
    }
    std::array<std::int16_t, kFaceCount> weights{1, 1, 1, 1, 1, 1};
    if (parser.isSet(kWeights)) {
        const auto given = SixNumbers(parser.value(kWeights), 0, kMaxWeight);
        int total = 0;
        if (given) {
            for (const std::int16_t w : *given) total += w;
        }
        if (!given || total == 0 || total > kMaxWeight) {
            return Refuse(QStringLiteral("The weights '%1' are not six whole numbers from 0 to %2, "
                                         "joined by commas, with a total from 1 to %2.")
                              .arg(Shown(parser.value(kWeights)), QString::number(kMaxWeight)));
        }
        weights = *given;
    }
    std::array<std::int16_t, kFaceCount> labels = kStandardLabels;
    if (parser.isSet(kLabels)) {
        const auto given = SixNumbers(parser.value(kLabels), kLowestLabel, kHighestLabel);
        if (!given) {
            return Refuse(QStringLiteral("The labels '%1' are not six whole numbers from 1 to 6, "
                                         "joined by commas.")
                              .arg(Shown(parser.value(kLabels))));
        }
        labels = *given;
    }
    const DiceInForce dice = DiceOf(weights, labels, count);
    plan.thrown = dice;
    const QString against =
        parser.isSet(kAgainst) ? parser.value(kAgainst) : QStringLiteral("fair");
    if (against != QLatin1String("force") && against != QLatin1String("fair")) {
        return Refuse(QStringLiteral("The dice tested against '%1' are neither 'force' nor 'fair'.")
                          .arg(Shown(against)));
    }
    request.fairDice = against == QLatin1String("fair");
    plan.tested = request.fairDice ? FairDiceOf(dice) : dice;

    plan.seed = ClockSeed();
    if (parser.isSet(kSeed)) {
        const auto seed = SeedFromText(parser.value(kSeed).toStdString());
        if (!seed) {
            return Refuse(QStringLiteral("The seed '%1' is not a whole number from 0 to %2.")
                              .arg(Shown(parser.value(kSeed)), QString::number(kLargestSeed)));
        }
        plan.seed = *seed;
    }
    if (parser.isSet(kThreads)) {
        const auto threads = WholeNumber(parser.value(kThreads), 1, kMostThreads);
        if (!threads) {
            return Refuse(QStringLiteral("The threads '%1' are not a whole number from 1 to %2.")
                              .arg(Shown(parser.value(kThreads)), QString::number(kMostThreads)));
        }
        request.threads = static_cast<int>(*threads);
    }
    if (parser.isSet(kCsv)) {
        request.csv = parser.value(kCsv);
        if (request.csv.isEmpty()) return Refuse(QStringLiteral("The CSV file has no name."));
    }
    return {request, 0};
}

}  // namespace

void AddExperimentOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {kExperiments,
         QStringLiteral("Runs K experiments (1 to %1) of the dice without a window, and prints "
                        "how many rejected the dice tested against at the 5% level: at the end, "
                        "when peeking at every checkpoint, and by the evidence; with the power "
                        "of the test.")
             .arg(kMostExperiments),
         QStringLiteral("K")},
        {kThrows,
         QStringLiteral("With --experiments: N throws (1 to %1) in each experiment.")
             .arg(kMostThrows),
         QStringLiteral("N")},
        {kDice,
         QStringLiteral("With --experiments: throws D dice, 1 to 6, 8 or 10 (1 unless "
                        "given)."),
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
    const ReadRequest read = ReadExperimentRequest(arguments);
    if (!read.request) return read.status;
    const ExperimentRequest& request = *read.request;

    const ExperimentRunner runner(request.plan, request.threads);
    while (!runner.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::vector<ExperimentOutcome>& outcomes = runner.outcomes();

    if (!request.csv.isEmpty()) {
        const std::string csv = CsvText(ExperimentTableOf(outcomes));
        if (const auto failure = WriteWholeFile(
                request.csv, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())))) {
            std::fprintf(stderr, "rollwick: %s\n", qPrintable(failure->message()));
            return 1;
        }
    }
    // The command line names no hidden weights, so the power is always told.
    const ExperimentTexts texts = ExperimentTextsOf(request.plan, SharesOf(outcomes), false,
                                                    TestedDiceName(request.fairDice));
    std::printf("Seed of this run: %s.\n%s.\n%s.\n%s.\n%s.\n",
                std::to_string(request.plan.seed).c_str(), texts.atEnd.c_str(),
                texts.whenPeeking.c_str(), texts.byEvidence.c_str(), texts.power->c_str());
    return 0;
}

}  // namespace rollwick
