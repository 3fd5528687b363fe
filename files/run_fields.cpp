// SPDX-License-Identifier: MIT
#include "files/run_fields.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <string>

#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/runs.h"

namespace rollwick {
namespace {

/// The roll modes by the names a file gives them, in the order of RollMode.
const std::array<QString, 3> kModeNames{QStringLiteral("single throws"),
                                        QStringLiteral("keep rolling"), QStringLiteral("flat out")};

// The enumerator's value is the index, so kModeNames must keep RollMode's order. A mode moved in
// one alone would be written under another's name.
QString NameOf(RollMode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

/// The countdown's reach: the longest pause after a throw, and Roll Once's frames.
constexpr std::int64_t kLowestCountdown = PauseOf(std::max(kKeepRollingPause, kFlatOutPause));
constexpr std::int64_t kHighestCountdown = FramesThenThrow(kRollOnceFrames);

// Written as text because a JSON number is commonly held as a double, exact only up to 2^53:
// 9007199254740993 would come back as 9007199254740992. Text keeps every digit up to 2^64 - 1.
QString Decimal(std::uint64_t value) {
    return QString::number(value);
}

// The counterpart of Decimal(). The number is judged only while no fault stands, so a field that
// could not be read as text is not also reported as a bad number.
std::uint64_t ReadDecimal(CheckedFields& fields, const char* name) {
    const QString text = fields.text(name);
    const std::optional<std::uint64_t> value = SeedFromText(text.toStdString());
    if (!fields.fault().raised() && !value) {
        fields.fault().raise(
            QStringLiteral("the field %1 is not a whole number from 0 to 2^64 - 1, in decimal")
                .arg(fields.shown(name)));
    }
    // The 0 only fills the place of a number that did not parse; the fault tells it from a 0 that
    // the file really holds.
    return value.value_or(0);
}

RollMode ReadMode(CheckedFields& fields, const char* name) {
    return fields.choice<RollMode>(name, kModeNames, "a roll mode");
}

/// Where the throws came from, by the names a file gives them, in the order of ThrowsFrom.
const std::array<QString, 3> kThrowsFromNames{
    QStringLiteral("engine"), QStringLiteral("entered faces"), QStringLiteral("entered sums")};

QString NameOf(ThrowsFrom from) {
    return kThrowsFromNames[static_cast<std::size_t>(from)];
}

/// The counts of the sums 1 to kHighestLabel * diceCount, which are all these dice can throw:
/// the labels may have changed since the first throws, but never past the label range.
void ReadCounts(CheckedFields& fields, const SettingUp& setUp, RunPart& run) {
    const int sums = kHighestLabel * setUp.diceCount;
    // The list has no entry for sum 0: its first item is the count of sum 1 and goes to index 1,
    // as RunFieldsOf() writes it.
    CopyInto(run.sumCounts, fields.integers("counts", sums, 0, kMostThrows), 1);
    std::int64_t throws = 0;
    for (int s = 1; s <= sums; ++s) {
        // Were the lowest label 1, two dice could not throw a sum of 1, so its count would have to
        // be 0. The entry still stands in the list, which starts at sum 1 for any number of dice.
        if (s < setUp.diceCount * kLowestLabel && run.sumCounts[s] > 0) {
            fields.fault().raise(
                QStringLiteral("the field %1 counts throws of %2, a sum these dice cannot throw")
                    .arg(fields.shown("counts"), Grouped(s)));
        }
        // Held to one past the most, so that the sum of 60 counts cannot overflow.
        throws += std::min(run.sumCounts[s], kMostThrows + 1 - throws);
    }
    // The capped total still shows an excess. Were the most 10, counts of 7 and 9 would give 7 +
    // min(9, 4) = 11, one past it.
    if (throws > kMostThrows) {
        fields.fault().raise(QStringLiteral("the field %1 counts more throws than a run can hold")
                                 .arg(fields.shown("counts")));
    }
    // One face may have come up on every die of every throw, so a single tally may reach
    // kMostThrows * kMaxDice, which still fits in 64 bits.
    CopyInto(run.faceTallies,
             fields.integers("faceTallies", kFaceCount, 0, kMostThrows * kMaxDice));
    std::int64_t tallied = 0;
    for (const std::int64_t tally : run.faceTallies)
        tallied += std::min(tally, kMostThrows * kMaxDice - tallied);
    // Throws entered as their sums alone tally no face.
    const std::int64_t dice = run.throwsFrom == ThrowsFrom::EnteredSums ? 0 : setUp.diceCount;
    // Each die thrown tallies one face: 10 throws of 3 dice need tallies that add up to 30, or to
    // 0 if only sums were entered. The fault is asked first, since the product is sure to fit in
    // 64 bits only once `throws` has passed the check above.
    if (!fields.fault().raised() && tallied != throws * dice) {
        fields.fault().raise(
            QStringLiteral("the face tallies count %1 dice where %2 throws of %3 dice were counted")
                .arg(Grouped(tallied), Grouped(throws), Grouped(dice)));
    }
}

// The nested reader shares the fault of `fields`, so a bad generator field refuses the whole run
// just as one of the run's own fields does.
SourcesState ReadSources(CheckedFields& fields) {
    CheckedFields generators(fields.object("generators"), QStringLiteral("run.generators."),
                             fields.fault());
    SourcesState read{.throws = generators.text("throws").toStdString(),
                      .frames = generators.text("frames").toStdString(),
                      .run = ReadDecimal(generators, "run"),
                      .started = generators.boolean("started")};
    // The texts are tried here, while the file can still be refused, and only if every field
    // before them was read without fault.
    if (!fields.fault().raised() && !SourcesStateParses(read)) {
        fields.fault().raise(QStringLiteral("the generators' states in %1 do not parse")
                                 .arg(fields.shown("generators")));
    }
    return read;
}

}  // namespace

QJsonObject RunFieldsOf(const DiceState& state, const SourcesState& sources) {
    const QJsonObject generators{{QStringLiteral("throws"), QString::fromStdString(sources.throws)},
                                 {QStringLiteral("frames"), QString::fromStdString(sources.frames)},
                                 {QStringLiteral("run"), Decimal(sources.run)},
                                 {QStringLiteral("started"), sources.started}};
    // Must be reckoned as in ReadCounts(), which asks for this many counts. Index 0 of the sums is
    // left out below, since the list starts at sum 1.
    const int sums = kHighestLabel * state.diceCount;
    QJsonObject run{{QStringLiteral("seed"), Decimal(state.seed)},
                    {QStringLiteral("runNumber"), Decimal(state.runNumber)},
                    {QStringLiteral("mode"), NameOf(state.rollMode)},
                    {QStringLiteral("countdown"), state.rollState},
                    {QStringLiteral("throwsFrom"), NameOf(state.throwsFrom)},
                    {QStringLiteral("counts"),
                     ListOf(std::vector<std::int64_t>(state.sumCounts.begin() + 1,
                                                      state.sumCounts.begin() + 1 + sums))},
                    {QStringLiteral("faceTallies"), ListOf(state.faceTallies)},
                    {QStringLiteral("lastFaces"), ListOf(state.lastFaces)},
                    {QStringLiteral("bigDice"), ListOf(state.controls.bigDieShown)},
                    {QStringLiteral("barStep"), state.barStep},
                    {QStringLiteral("generators"), generators}};
    // Left out while there is no such mode. ReadRun() asks for the field with has(), so its
    // absence reads back as no mode and is no fault.
    if (state.runMode) run.insert(QStringLiteral("firstThrowMode"), NameOf(*state.runMode));
    return run;
}

// A run comes back even when a field was at fault, so the caller must look at the fault before
// using it. `setUp` has to be read first, as its number of dice decides how many counts are asked
// for and which sums may have any.
RunPart ReadRun(CheckedFields& fields, const SettingUp& setUp) {
    RunPart run;
    run.seed = ReadDecimal(fields, "seed");
    run.runNumber = ReadDecimal(fields, "runNumber");
    run.rollMode = ReadMode(fields, "mode");
    // The range is given to the read, ahead of the cast to 16 bits; cast unchecked, 70000 would
    // turn into 4464.
    run.rollState =
        static_cast<std::int16_t>(fields.integer("countdown", kLowestCountdown, kHighestCountdown));
    if (fields.has("firstThrowMode")) run.runMode = ReadMode(fields, "firstThrowMode");
    run.throwsFrom =
        fields.choice<ThrowsFrom>("throwsFrom", kThrowsFromNames, "where throws come from");
    // Comes after `throwsFrom` is read, because that decides whether the face tallies must match
    // the dice thrown or add up to 0.
    ReadCounts(fields, setUp, run);
    // The list is kMaxDice long whatever number of dice is in use. Its floor is 0, while the big
    // dice below start at kLowestLabel.
    CopyInto(run.lastFaces, fields.integers("lastFaces", kMaxDice, 0, kHighestLabel));
    CopyInto(run.bigDieShown,
             fields.integers("bigDice", kBigDieCount, kLowestLabel, kHighestLabel));
    run.barStep = fields.number("barStep", 0.0, kFirstBarStep);
    // The range given above takes in its lower end, so 0 has to be refused on its own. The fault
    // is asked first, so that a field that could not be read is not reported as 0.
    if (!fields.fault().raised() && run.barStep == 0.0) {
        fields.fault().raise(QStringLiteral("the field %1 is 0").arg(fields.shown("barStep")));
    }
    run.sources = ReadSources(fields);
    return run;
}

}  // namespace rollwick
