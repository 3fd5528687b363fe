// SPDX-License-Identifier: MIT
#include "files/setting_up_fields.h"

#include <QJsonArray>
#include <algorithm>
#include <numeric>
#include <string_view>

#include "files/password_lock.h"
#include "sim/dice_count.h"
#include "sim/tested_dice.h"

namespace rollwick {
namespace {

/// The largest Stop After a file may hold: the menu's choices and "Other…" reach no further.
constexpr std::int64_t kMostStopAfter = 1'000'000'000;

/// The captions `btnEx1` shows: at start-up, and after a press that set the standard labels or
/// those of Example 1.
constexpr std::array<std::string_view, 3> kExampleCaptions{"Set to Example 1", "Ex1", "Std"};

/// Test Against's choices as the file names them, in the order of TestAgainst.
const std::array<QString, 3> kTestAgainstNames{QStringLiteral("force"), QStringLiteral("fair"),
                                               QStringLiteral("own")};

}  // namespace

void AddSettingUp(QJsonObject& file, const DiceState& state) {
    file.insert(QStringLiteral("dice"), state.diceCount);
    file.insert(QStringLiteral("labels"), ListOf(state.faceLabels));
    file.insert(QStringLiteral("exampleButton"), QString::fromStdString(state.controls.btnEx1));
    file.insert(QStringLiteral("testAgainst"),
                kTestAgainstNames[static_cast<std::size_t>(state.testAgainst)]);
    // The user's own weights are a guess, not the hidden truth: they are written as they are.
    file.insert(QStringLiteral("ownWeights"), ListOf(state.ownWeights));
    file.insert(QStringLiteral("hideWeights"), state.weightsHidden);
    // The cast picks QJsonValue's 64-bit constructor; a type such as long matches none of its
    // number constructors exactly, and the call would be ambiguous.
    file.insert(QStringLiteral("stopAfter"), static_cast<qint64>(state.stopAfter));
    // An empty hash means no lock and leaves the field out. ReadSettingUp() takes a missing field
    // as no lock, so the two agree.
    if (!state.lockHash.empty()) {
        file.insert(QStringLiteral("lock"), QString::fromStdString(state.lockHash));
    }
}

QJsonObject WeightsFieldOf(const DiceState& state) {
    return {{QStringLiteral("weights"), ListOf(state.faceWeights)}};
}

// Reading goes on past a fault, so what comes back may be used only if the fault was not raised.
SettingUp ReadSettingUp(CheckedFields& fields) {
    SettingUp read;
    const std::int64_t dice = fields.integer("dice", 1, kMaxDice);
    // Being within 1 to kMaxDice is not enough: the number must also be one of kDiceOfChoice,
    // which may leave out numbers in between.
    if (std::find(kDiceOfChoice.begin(), kDiceOfChoice.end(), dice) == kDiceOfChoice.end()) {
        fields.fault().raise(
            QStringLiteral("the field %1 is %2, which is not a number of dice offered")
                .arg(fields.shown("dice"), Grouped(dice)));
    }
    read.diceCount = static_cast<std::int16_t>(dice);
    read.labels = ArrayOf<std::int16_t, kFaceCount>(
        fields.integers("labels", kFaceCount, kLowestLabel, kHighestLabel));
    read.exampleButton = fields.text("exampleButton").toStdString();
    // The caption must match exactly, case included: "Ex1" is taken and "ex1" refused. It is not
    // compared with the labels read above.
    if (std::find(kExampleCaptions.begin(), kExampleCaptions.end(), read.exampleButton) ==
        kExampleCaptions.end()) {
        fields.fault().raise(QStringLiteral("the field %1 is not a caption of the Example 1 button")
                                 .arg(fields.shown("exampleButton")));
    }
    read.testAgainst =
        fields.choice<TestAgainst>("testAgainst", kTestAgainstNames, "force, fair or own");
    read.ownWeights =
        ArrayOf<std::int16_t, kFaceCount>(fields.integers("ownWeights", kFaceCount, 0, kMaxWeight));
    // Single weights may be 0, but not all of them. The fault is asked first, so that a list that
    // could not be read is not also called all 0.
    if (!fields.fault().raised() && !AreOwnWeights(read.ownWeights)) {
        fields.fault().raise(
            QStringLiteral("the field %1 is all 0").arg(fields.shown("ownWeights")));
    }
    read.weightsHidden = fields.boolean("hideWeights");
    read.stopAfter = fields.integer("stopAfter", 0, kMostStopAfter);
    if (fields.has("lock")) {
        read.lockHash = fields.text("lock").toStdString();
        // Only the form of the hash can be judged here, as no password is at hand.
        if (!fields.fault().raised() && !LockHashParses(read.lockHash)) {
            fields.fault().raise(
                QStringLiteral("the lock %1 is not a password hash").arg(fields.shown("lock")));
        }
        // A lock requires hidden weights, so `hideWeights` has to be read before this. The reverse
        // is allowed: weights may be hidden without a lock.
        if (!read.weightsHidden) {
            fields.fault().raise(QStringLiteral("the weights are locked but not hidden"));
        }
    }
    return read;
}

// Kept apart from ReadSettingUp() because `fields` may be the file itself or its unsealed part,
// depending on where the caller placed the weights.
std::array<std::int16_t, kFaceCount> ReadWeights(CheckedFields& fields) {
    const std::vector<std::int64_t> weights = fields.integers("weights", kFaceCount, 0, kMaxWeight);
    // The type of the starting value is the type of the sum, so the adding is done in 64 bits.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    // Weights that are each in range can still break the rule on their total: two faces at
    // kMaxWeight add up to twice the cap, and a list of zeros to 0, which leaves no face any
    // weight.
    if (!fields.fault().raised() && (total < 1 || total > kMaxWeight)) {
        fields.fault().raise(
            QStringLiteral("the weights in %1 add up to %2, outside 1 to %3")
                .arg(fields.shown("weights"), Grouped(total), Grouped(kMaxWeight)));
    }
    return ArrayOf<std::int16_t, kFaceCount>(weights);
}

}  // namespace rollwick
