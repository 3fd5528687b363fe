// SPDX-License-Identifier: MIT
// Rollwick: the options that the headless commands share (the dice, their weights and labels,
// the dice tested against, the seed, the threads and the CSV file), and the one reader of their
// values, so that every command takes and refuses them in the same words.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "sim/dice_state.h"
#include "stats/dice_limits.h"

namespace rollwick {

/// The six numbers of the faces: their weights or their labels.
using Faces = std::array<std::int16_t, kFaceCount>;

/// The shared options' names, without their dashes.
inline const QString kThrowsOption = QStringLiteral("throws");
inline const QString kDiceOption = QStringLiteral("dice");
inline const QString kWeightsOption = QStringLiteral("weights");
inline const QString kLabelsOption = QStringLiteral("labels");
inline const QString kAgainstOption = QStringLiteral("against");
inline const QString kSeedOption = QStringLiteral("seed");
inline const QString kThreadsOption = QStringLiteral("threads");
inline const QString kCsvOption = QStringLiteral("csv");

/// The most throws a command takes: a billion is what the throws needed look through.
inline constexpr std::int64_t kMostThrows = 1'000'000'000;

/// A decimal number from `least` to `most`, digits alone; nothing for any other text.
std::optional<std::int64_t> WholeNumber(const QString& text, std::int64_t least, std::int64_t most);

/// Six whole numbers from `least` to `most`, joined by commas.
std::optional<Faces> SixNumbers(const QString& text, int least, int most);

/// Reads the values of a parsed command line one kind at a time, each with its default when not
/// given. The first value found bad is the one refused; once one is, what the others read means
/// nothing.
class OptionReader {
  public:
    /// Reads `parser`'s values for the command asked for by `--leading`.
    OptionReader(const QCommandLineParser& parser, QString leading)
        : parser_(parser), leading_(std::move(leading)) {}

    /// The first refusal, if any value was found bad.
    const std::optional<QString>& refusal() const { return refusal_; }
    /// True when `option` was given.
    bool given(const QString& option) const { return parser_.isSet(option); }

    /// The whole number given for `option`, from `least` to `most`, named `what` when refused;
    /// `otherwise` when it is not given.
    std::int64_t count(const QString& option, const char* what, std::int64_t least,
                       std::int64_t most, std::int64_t otherwise);
    /// Refuses a command line without `option`, which the command cannot do without.
    void need(const QString& option);
    /// --dice: one of the dice choices, 1 unless given.
    int diceCount();
    /// --weights: six weights with a total from 1 to kMaxWeight, all 1 unless given.
    Faces weights();
    /// --labels: six labels in the label range, the standard ones unless given.
    Faces labels();
    /// --against: whether the dice are tested against fair dice rather than the dice in force;
    /// fair unless given.
    bool againstFair();
    /// --seed: a seed as the window shows it, one from the clock unless given.
    std::uint64_t seed();
    /// --csv: the file's name, empty when not given; an empty name is refused.
    QString csv();
    /// --threads: from 1 to a thousand and more, 0 (every core) unless given.
    int threads();
    /// The text given for `option`, refused as `what` when empty; empty when not given.
    QString fileName(const QString& option, const char* what);
    /// Refuses the command line for `reason`, unless a value was refused before.
    void refuse(const QString& reason);

  private:
    const QCommandLineParser& parser_;
    QString leading_;
    std::optional<QString> refusal_;
};

/// The dice of the command line (--dice, --weights, --labels) with Test Against as --against
/// asks, in a state otherwise at its defaults.
DiceState DiceStateAsked(OptionReader& read);

}  // namespace rollwick
