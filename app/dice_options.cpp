// SPDX-License-Identifier: MIT
#include "dice_options.h"

#include <QRegularExpression>
#include <algorithm>

#include "command_line_words.h"
#include "readouts/words.h"
#include "sim/dice_count.h"
#include "sim/runs.h"
#include "sim/tested_dice.h"
#include "sim/uniform_source.h"
#include "stats/exact_distribution.h"

namespace rollwick {

namespace {
/// The most threads a command takes.
constexpr int kMostThreads = 1'024;
}  // namespace

std::optional<std::int64_t> WholeNumber(const QString& text, std::int64_t least,
                                        std::int64_t most) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const std::int64_t value = text.toLongLong();
    if (value < least || value > most) return std::nullopt;
    return value;
}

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

std::int64_t OptionReader::count(const QString& option, const char* what, std::int64_t least,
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

void OptionReader::need(const QString& option) {
    if (!parser_.isSet(option)) refuse(QStringLiteral("--%1 needs --%2.").arg(leading_, option));
}

int OptionReader::diceCount() {
    if (!parser_.isSet(kDiceOption)) return 1;
    const auto chosen = WholeNumber(parser_.value(kDiceOption), 1, kMaxDice);
    if (!chosen ||
        std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), *chosen) == kDiceOfChoice.end()) {
        refuse(QStringLiteral("The dice '%1' are not one of %2.")
                   .arg(OnOneLine(parser_.value(kDiceOption)),
                        QString::fromStdString(DiceChoicesText())));
        return 1;
    }
    return static_cast<int>(*chosen);
}

Faces OptionReader::weights() {
    const Faces even = DiceState{}.faceWeights;
    if (!parser_.isSet(kWeightsOption)) return even;
    const auto given = SixNumbers(parser_.value(kWeightsOption), 0, kMaxWeight);
    int total = 0;
    for (const std::int16_t w : given.value_or(Faces{})) total += w;
    if (!given || total == 0 || total > kMaxWeight) {
        refuse(QStringLiteral("The weights '%1' are not six whole numbers from 0 to %2, "
                              "joined by commas, with a total from 1 to %2.")
                   .arg(OnOneLine(parser_.value(kWeightsOption)), QString::number(kMaxWeight)));
        return even;
    }
    return *given;
}

Faces OptionReader::labels() {
    if (!parser_.isSet(kLabelsOption)) return kStandardLabels;
    const auto given = SixNumbers(parser_.value(kLabelsOption), kLowestLabel, kHighestLabel);
    if (!given) {
        refuse(QStringLiteral("The labels '%1' are not six whole numbers from %2 to %3, "
                              "joined by commas.")
                   .arg(OnOneLine(parser_.value(kLabelsOption)), QString::number(kLowestLabel),
                        QString::number(kHighestLabel)));
    }
    return given.value_or(kStandardLabels);
}

TestedAgainstAsked OptionReader::against() {
    if (!parser_.isSet(kAgainstOption)) return {};
    const QString against = parser_.value(kAgainstOption);
    if (against == QLatin1String("fair")) return {};
    if (against == QLatin1String("force")) return {.against = TestAgainst::DiceInForce};
    const auto weights = SixNumbers(against, 0, kMaxWeight);
    if (!weights || !AreOwnWeights(*weights)) {
        refuse(QStringLiteral("The dice tested against '%1' are neither 'force' nor 'fair', nor "
                              "six whole numbers from 0 to %2, joined by commas, not all 0.")
                   .arg(OnOneLine(against), QString::number(kMaxWeight)));
        return {};
    }
    return {.against = TestAgainst::OwnDice, .ownWeights = *weights};
}

std::uint64_t OptionReader::seed() {
    if (!parser_.isSet(kSeedOption)) return ClockSeed();
    const auto seed = SeedFromText(parser_.value(kSeedOption).toStdString());
    if (!seed) refuse(NotASeedReason(parser_.value(kSeedOption)));
    return seed.value_or(0);
}

QString OptionReader::fileName(const QString& option, const char* what) {
    if (parser_.isSet(option) && parser_.value(option).isEmpty()) {
        refuse(QStringLiteral("The %1 has no name.").arg(QLatin1String(what)));
    }
    return FileAsTyped(parser_.value(option));
}

QString OptionReader::csv() {
    return fileName(kCsvOption, "CSV file");
}

int OptionReader::threads() {
    return static_cast<int>(count(kThreadsOption, "threads", 1, kMostThreads, 0));
}

void OptionReader::refuse(const QString& reason) {
    if (!refusal_) refusal_ = reason;
}

DiceState DiceStateAsked(OptionReader& read) {
    DiceState state;
    const int count = read.diceCount();
    const Faces weights = read.weights();
    const DiceInForce dice = DiceOf(weights, read.labels(), count);
    state.diceCount = static_cast<std::int16_t>(dice.count);
    state.faceWeights = dice.weights;
    state.faceLabels = dice.labels;
    state.faceProbs = dice.probs;
    const TestedAgainstAsked against = read.against();
    state.testAgainst = against.against;
    state.ownWeights = against.ownWeights;
    return state;
}

}  // namespace rollwick
