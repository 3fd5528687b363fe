// SPDX-License-Identifier: MIT
#include "files/rollwick_file.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <limits>
#include <utility>

#include "files/checked_fields.h"
#include "files/opened_state.h"
#include "files/record_fields.h"
#include "files/run_fields.h"
#include "files/sealed_text.h"
#include "files/setting_up_fields.h"
#include "sim/runs.h"
#include "stats/statistics.h"

namespace rollwick {
namespace {

const QString kKind = QStringLiteral("rollwick");
const QString kDie = QStringLiteral("die");
const QString kRun = QStringLiteral("run");

/// "Could not open “name”: reason.", the one sentence of every failure to read.
QString OpenFailure(const QString& shownName, const QString& reason) {
    return QStringLiteral("Could not open \u201c%1\u201d: %2.").arg(shownName, reason);
}

void Merge(QJsonObject& into, const QJsonObject& from) {
    for (auto field = from.begin(); field != from.end(); ++field) into.insert(field.key(), *field);
}

/// The fields that hidden weights keep out of sight: the weights, and a run's record, whose
/// earlier segments may hold the dice in force and whose points were formed against them.
QJsonObject SecretFieldsOf(const DiceState& state, RollwickFileKind kind) {
    QJsonObject secret = WeightsFieldOf(state);
    if (kind == RollwickFileKind::Run) Merge(secret, RecordFieldOf(state.record));
    return secret;
}

/// `body`, an indented JSON object of at least one field, with the kind, the version and what
/// the file holds as its first fields: Qt orders an object's fields by name, and a reader, or
/// a tool that tells files by their first bytes, should meet the kind first.
QByteArray WithKindFirst(const QByteArray& body, RollwickFileKind kind) {
    const QByteArray holds = (kind == RollwickFileKind::Run ? kRun : kDie).toUtf8();
    return "{\n    \"kind\": \"" + kKind.toUtf8() +
           "\",\n    \"version\": " + QByteArray::number(kRollwickFileVersion) +
           ",\n    \"holds\": \"" + holds + "\"," + body.sliced(1);
}

/// The JSON object of `bytes`, or the reason it is none.
std::variant<QJsonObject, QString> ObjectOf(const QByteArray& bytes) {
    if (bytes.size() > kMaxRollwickFileBytes) {
        return QStringLiteral("it is larger than %1 MiB, the most a Rollwick file may hold")
            .arg(kMaxRollwickFileBytes / (1024 * 1024));
    }
    if (bytes.contains('\0'))
        return QStringLiteral("it holds a NUL byte, which no Rollwick file does");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("it is not JSON (%1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset);
    }
    if (!document.isObject()) return QStringLiteral("it is JSON but not a Rollwick file");
    return document.object();
}

/// The kind of the file `fields` holds, once it is a Rollwick file of a version this program
/// reads.
RollwickFileKind ReadKind(CheckedFields& fields) {
    if (!fields.has("kind") || fields.text("kind") != kKind) {
        fields.fault().raise(QStringLiteral("it is not a Rollwick file"));
    }
    const std::int64_t version =
        fields.integer("version", 1, std::numeric_limits<std::int64_t>::max());
    if (!fields.fault().raised() && version > kRollwickFileVersion) {
        fields.fault().raise(
            QStringLiteral("it is a Rollwick file of version %1, and this Rollwick reads "
                           "versions up to %2")
                .arg(version)
                .arg(kRollwickFileVersion));
    }
    const QString holds = fields.text("holds");
    if (!fields.fault().raised() && holds != kDie && holds != kRun) {
        fields.fault().raise(
            QStringLiteral("the field %1 is neither \u201cdie\u201d nor \u201crun\u201d")
                .arg(fields.shown("holds")));
    }
    return holds == kRun ? RollwickFileKind::Run : RollwickFileKind::Die;
}

/// The fields of the sealed part of `fields`.
QJsonObject UnsealedFields(CheckedFields& fields) {
    const QString sealed = fields.text("sealed");
    if (fields.fault().raised()) return {};
    const std::optional<QByteArray> plain = UnsealedText(sealed);
    const QJsonDocument document = plain ? QJsonDocument::fromJson(*plain) : QJsonDocument();
    if (!document.isObject()) {
        fields.fault().raise(
            QStringLiteral("the field %1 was not sealed by Rollwick or has been changed")
                .arg(fields.shown("sealed")));
    }
    return document.object();
}

RollwickFile ReadFile(CheckedFields& fields) {
    RollwickFile file;
    file.kind = ReadKind(fields);
    SettingUp setUp = ReadSettingUp(fields);
    const bool sealed = setUp.weightsHidden && !fields.fault().raised();
    CheckedFields secret(sealed ? UnsealedFields(fields) : QJsonObject(), QStringLiteral("sealed."),
                         fields.fault());
    CheckedFields& hidden = sealed ? secret : fields;
    setUp.weights = ReadWeights(hidden);
    std::optional<RunPart> run;
    if (file.kind == RollwickFileKind::Run) {
        CheckedFields runFields = fields.inner("run");
        run = ReadRun(runFields, setUp);
        CheckedFields& recordFields = sealed ? secret : runFields;
        run->record = ReadRecord(recordFields, setUp.diceCount, ThrowCount(run->sumCounts));
        file.sources = run->sources;
    }
    if (!fields.fault().raised()) file.state = OpenedState(setUp, run, fields.fault());
    return file;
}

}  // namespace

QByteArray RollwickFileBytes(const DiceState& state, const SourcesState& sources,
                             RollwickFileKind kind) {
    QJsonObject file;
    AddSettingUp(file, state);
    QJsonObject run = kind == RollwickFileKind::Run ? RunFieldsOf(state, sources) : QJsonObject();
    if (state.weightsHidden) {
        file.insert(
            QStringLiteral("sealed"),
            SealedText(QJsonDocument(SecretFieldsOf(state, kind)).toJson(QJsonDocument::Compact)));
    } else {
        Merge(file, WeightsFieldOf(state));
        if (kind == RollwickFileKind::Run) Merge(run, RecordFieldOf(state.record));
    }
    if (kind == RollwickFileKind::Run) file.insert(QStringLiteral("run"), run);
    return WithKindFirst(QJsonDocument(file).toJson(QJsonDocument::Indented), kind);
}

std::variant<RollwickFile, QString> RollwickFileFromBytes(const QByteArray& bytes,
                                                          const QString& shownName) {
    const std::variant<QJsonObject, QString> object = ObjectOf(bytes);
    if (const QString* reason = std::get_if<QString>(&object))
        return OpenFailure(shownName, *reason);
    FieldFault fault;
    CheckedFields fields(std::get<QJsonObject>(object), QString(), fault);
    RollwickFile file = ReadFile(fields);
    if (fault.raised()) return OpenFailure(shownName, *fault.reason());
    return file;
}

void PutInForce(DiceState& state, RunSources& sources, const RollwickFile& file) {
    DiceState opened = file.state;
    // Counted on from the state's, every count differs from any a tracker was formed for.
    opened.diceChanges.inForce += state.diceChanges.inForce + 1;
    opened.diceChanges.testedAgainst += state.diceChanges.testedAgainst + 1;
    if (!opened.record.segments.empty()) {
        opened.record.diceChangesTakenIn = opened.diceChanges.testedAgainst;
    }
    opened.runNumber = state.runNumber + 1;
    if (file.kind == RollwickFileKind::Die) {
        opened.seed = state.runMode ? NextSeed(state.seed) : state.seed;
    } else if (file.sources) {
        SourcesState carried = *file.sources;
        // Sources started for another run than the file's would start again at the next tick.
        carried.started = carried.started && carried.run == file.state.runNumber;
        carried.run = opened.runNumber;
        sources.restore(carried);
    }
    state = std::move(opened);
}

}  // namespace rollwick
