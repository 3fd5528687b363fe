// SPDX-License-Identifier: MIT
// Every Rollwick file a user can be handed that is not a good one is refused, in one sentence
// that names the file and what is wrong, and no state is built of it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <variant>

#include "files/password_lock.h"
#include "files/rollwick_file.h"
#include "files/run_fields.h"
#include "sim/face_labels.h"
#include "sim/face_weights.h"
#include "sim/histogram.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "sim/weights_lock.h"
#include "support/case_name.h"
#include "support/file_bytes.h"
#include "support/permissions_obeyed.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::PermissionsObeyed;
using testing::WriteBytes;

/// Two dice loaded 3:1:1:1:1:1, thrown flat out over a change of the weights, so that the
/// record has points and two segments; hidden (and then sealed) when `hidden`.
QJsonObject GoodRun(bool hidden = false) {
    // The argument of StartUp is fixed at 77, and the calls below drive the state as a user's
    // clicks and timer ticks would. Each call of GoodRun goes through the same steps from a new
    // state.
    DiceState state = StartUp(77);
    CmbDiceChange(state, "Two Dice");
    // Face index 0 is the first face. Two left presses take its weight from 1 to 3, which gives
    // the 3:1:1:1:1:1 loading.
    for (int i = 0; i < 2; ++i) BtnProbsMouseDown(state, 0, MouseButton::Left);
    SeededSources sources;
    Command2Click(state);
    Command2Click(state);
    // Ticks on both sides of the weight change give each segment throws of its own. The rows that
    // edit points 2 and 3, or the last point, need the record to hold at least four points.
    for (int i = 0; i < 3; ++i) Timer1Tick(state, sources);
    // This press raises the third weight to 2 in the middle of the run, so the weights end as 3,
    // 1, 2, 1, 1, 1. The rows that edit segment 1 rely on the second segment it starts. The row
    // that puts 32,767 in the first weight relies on the other five adding up to 6, hence its
    // 32,773.
    BtnProbsMouseDown(state, 2, MouseButton::Left);
    for (int i = 0; i < 3; ++i) Timer1Tick(state, sources);
    // Hiding comes after the last throw, so the hidden and the open file are made by the same
    // clicks and ticks and part only here.
    if (hidden) HideTheWeights(state, true);
    // The file comes from the program's own writer and is parsed back, so the edits below start
    // from what Rollwick really writes. The sources are saved here, after the ticks, so that the
    // generators' states belong to the counts beside them.
    return QJsonDocument::fromJson(RollwickFileBytes(state, sources.saved(), RollwickFileKind::Run))
        .object();
}

/// A change of one field of a file's JSON.
using Edit = std::function<void(QJsonObject&)>;

/// Sets the field `path` ("run.counts") to `value`.
void Set(QJsonObject& object, const QString& path, const QJsonValue& value) {
    // The path is cut at its first dot and the rest is left to the recursion. "run.counts" has its
    // dot at 3, so the head is "run" and the inner call sets "counts". A path without a dot ends
    // the recursion.
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0) {
        object.insert(path, value);
        return;
    }
    const QString head = path.left(dot);
    // This is a copy of the nested object, so a change to it does not reach the file until it is
    // inserted again below. A head that is missing or not an object gives an empty one, so a
    // misspelt path adds a field instead of failing.
    QJsonObject inner = object.value(head).toObject();
    Set(inner, path.mid(dot + 1), value);
    object.insert(head, inner);
}

// Walks the path as Set does. A missing field gives an undefined value, which toArray and toObject
// turn into an empty list or object, so a caller that goes on to index into the result must name a
// field that exists.
QJsonValue Get(const QJsonObject& object, const QString& path) {
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0) return object.value(path);
    return Get(object.value(path.left(dot)).toObject(), path.mid(dot + 1));
}

/// Sets entry `index` of the list `path` to `value`.
Edit SetEntry(const char* path, qsizetype index, QJsonValue value) {
    // The lambda copies the pointer and not the text, so the path must outlive the edit; the rows
    // pass string literals. The list is a copy too, and has to be set back after the change. The
    // entry must already exist, since indexing does not lengthen the list.
    return [=](QJsonObject& file) {
        QJsonArray list = Get(file, QString::fromLatin1(path)).toArray();
        list[index] = value;
        Set(file, QString::fromLatin1(path), list);
    };
}

// Replaces the whole field, whatever type it had, so a row can put text where a number belongs. A
// path with dots works here, unlike in RemoveField.
Edit SetField(const char* path, QJsonValue value) {
    return [=](QJsonObject& file) { Set(file, QString::fromLatin1(path), value); };
}

// Works on the top level only: the name is taken as one key, so "run.record" would match nothing
// and leave the file good. The row that drops the record takes it out by hand for that reason.
Edit RemoveField(const char* name) {
    return [=](QJsonObject& file) { file.remove(QLatin1StringView(name)); };
}

/// Changes the field `name` of the record's segment `index`.
Edit SetSegment(qsizetype index, const char* name, QJsonValue value) {
    // Qt's JSON values are copied out at each level, so the change is carried back in turn: the
    // field into the segment, the segment into the list and the list into the file. Leaving out
    // one of these steps would leave the file as it was.
    return [=](QJsonObject& file) {
        QJsonArray segments = Get(file, QStringLiteral("run.record.segments")).toArray();
        QJsonObject segment = segments[index].toObject();
        segment.insert(QLatin1StringView(name), value);
        segments[index] = segment;
        Set(file, QStringLiteral("run.record.segments"), segments);
    };
}

/// Changes entry `entry` of the record's point `index`.
Edit SetPoint(qsizetype index, qsizetype entry, QJsonValue value) {
    // A negative index counts from the end, so -1 is the last point: with 20 points it becomes 20
    // - 1 = 19. The rows can thus reach the end of the record without knowing how many points the
    // run made. Entry 0 of a point is its throws, entry 1 its mean and entry 2 its p-value.
    return [=](QJsonObject& file) {
        QJsonArray points = Get(file, QStringLiteral("run.record.points")).toArray();
        QJsonArray point = points[index < 0 ? points.size() + index : index].toArray();
        point[entry] = value;
        points[index < 0 ? points.size() + index : index] = point;
        Set(file, QStringLiteral("run.record.points"), points);
    };
}

/// Adds `more` to the count of the sum `sum` and to face 1's tally twice over (two dice).
Edit AddThrows(int sum, qint64 more) {
    // Each throw of two dice shows two faces, so the tallies must add up to twice the counts.
    // Raising both keeps them in step, and the file is refused for the fault under test and not
    // for a disagreement. AddThrows(1, 1) adds 1 to the count of the sum 1 and 2 to the first
    // tally.
    return [=](QJsonObject& file) {
        QJsonArray counts = Get(file, QStringLiteral("run.counts")).toArray();
        // The list starts at the sum 1, so the sum 7 stands at index 6. toInteger keeps the
        // arithmetic in 64-bit whole numbers, where a double would start to round past 2^53.
        counts[sum - 1] = counts[sum - 1].toInteger() + more;
        Set(file, QStringLiteral("run.counts"), counts);
        QJsonArray tallies = Get(file, QStringLiteral("run.faceTallies")).toArray();
        tallies[0] = tallies[0].toInteger() + 2 * more;
        Set(file, QStringLiteral("run.faceTallies"), tallies);
    };
}

// The JSON is written out again as text, so an edited file passes through the whole reader, parser
// included, as one from disk would.
QByteArray BytesOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

/// A file that is refused: its bytes, and a part of the sentence that says what is wrong.
struct BadFileCase {
    // Names the test through CaseName, so it must be unique within the suite and made of letters
    // and digits.
    const char* name;
    // A function and not the bytes themselves, so that a file is built only when its own test
    // runs. The largest row is over 16 MiB, and the others would otherwise all be made and held
    // from the start.
    std::function<QByteArray()> bytes;
    // Looked for anywhere in the message. It should be particular to the one fault, or a row could
    // pass on a refusal made for another reason.
    const char* says;
};

/// The good run with `edit` made to it (hidden first where `hidden`).
std::function<QByteArray()> Edited(Edit edit, bool hidden = false) {
    // The edit is copied into the lambda and works on a newly made run each time, so no change
    // carries over from one row to another.
    return [=] {
        QJsonObject file = GoodRun(hidden);
        edit(file);
        return BytesOf(file);
    };
}

// For bytes that no edit of a good run could give, such as text that is not JSON or a list at the
// top level.
std::function<QByteArray()> Raw(QByteArray bytes) {
    return [=] { return bytes; };
}

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, IsRefusedInOneSentenceNamingTheFileAndTheFault) {
    // The second argument is the name the message should give the file. The result holds either
    // the file or the sentence of refusal, never both, so a refusal leaves no half-read file to
    // look at.
    const auto read = RollwickFileFromBytes(GetParam().bytes(), QStringLiteral("lesson.rollwick"));
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << "a bad file was read";
    const std::string message = std::get<QString>(read).toStdString();
    // rfind with a start of 0 can match only at the very beginning, so this asks whether the
    // message starts with these words. The curly quotes are compared as UTF-8 bytes, which is what
    // toStdString gives.
    EXPECT_EQ(message.rfind("Could not open \u201clesson.rollwick\u201d: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.') << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// The check on the rows above: if the unedited run were refused, they could pass without their
// edits mattering. Both forms are tried, since some rows start from the hidden one.
TEST(GoodFile, IsReadWhereEveryBadOneIsRefused) {
    for (const bool hidden : {false, true}) {
        const auto read = RollwickFileFromBytes(BytesOf(GoodRun(hidden)), QStringLiteral("g"));
        EXPECT_TRUE(std::holds_alternative<RollwickFile>(read))
            << std::get<QString>(read).toStdString();
    }
}

// Nested(3) is "[[[]]]". The brackets balance, so the depth is the only thing for a parser to
// object to.
QByteArray Nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The expected sentences also fix the order of the reader's checks. A file of nothing but spaces
// is no JSON either, yet must be refused for its size, one byte past the cap; a file with a NUL
// byte must be refused for that byte and not as broken JSON.
INSTANTIATE_TEST_SUITE_P(
    Refused, BadFile,
    ::testing::
        Values(
            BadFileCase{"NotJson", Raw("dice: 2\n"), "it is not JSON"},
            BadFileCase{"Empty", Raw(""), "it is not JSON"},
            BadFileCase{"Truncated", [] { return BytesOf(GoodRun()).chopped(40); },
                        "it is not JSON"},
            BadFileCase{"AListNotAnObject", Raw("[1, 2, 3]"), "not a Rollwick file"},
            BadFileCase{"AnotherKind", Edited(SetField("kind", "spreadsheet")),
                        "it is not a Rollwick file"},
            BadFileCase{"NoKind", Edited(RemoveField("kind")), "it is not a Rollwick file"},
            BadFileCase{"ALaterVersion", Edited(SetField("version", 2)),
                        "a Rollwick file of version 2"},
            BadFileCase{"VersionAsText", Edited(SetField("version", "1")),
                        "\u201cversion\u201d is not a whole number"},
            BadFileCase{"HoldsNeitherDieNorRun", Edited(SetField("holds", "table")), "neither"},
            BadFileCase{"DiceMissing", Edited(RemoveField("dice")),
                        "the field \u201cdice\u201d is missing"},
            BadFileCase{"DiceAsText", Edited(SetField("dice", "two")),
                        "\u201cdice\u201d is not a whole number"},
            BadFileCase{"DiceAFraction", Edited(SetField("dice", 2.5)),
                        "\u201cdice\u201d is not a whole number"},
            BadFileCase{"SevenDice", Edited(SetField("dice", 7)), "not a number of dice offered"},
            BadFileCase{"ElevenDice", Edited(SetField("dice", 11)), "outside 1 to 10"},
            BadFileCase{"NoDice", Edited(SetField("dice", 0)), "outside 1 to 10"},
            BadFileCase{"AWeightBelow0", Edited(SetEntry("weights", 1, -1)), "outside 0 to 32,767"},
            BadFileCase{"AWeightAbove32767", Edited(SetEntry("weights", 1, 32'768)),
                        "outside 0 to 32,767"},
            BadFileCase{"WeightsAllZero", Edited(SetField("weights", QJsonArray{0, 0, 0, 0, 0, 0})),
                        "add up to 0, outside 1 to 32,767"},
            BadFileCase{"WeightsAddingUpPast32767", Edited(SetEntry("weights", 0, 32'767)),
                        "add up to 32,773"},
            BadFileCase{"FiveWeights", Edited(SetField("weights", QJsonArray{1, 1, 1, 1, 1})),
                        "has 5 entries where it should have 6"},
            BadFileCase{"WeightsNotAList", Edited(SetField("weights", 1)),
                        "\u201cweights\u201d is not a list"},
            BadFileCase{"ALabelOf0", Edited(SetEntry("labels", 2, 0)), "outside 1 to 6"},
            BadFileCase{"ALabelOf7", Edited(SetEntry("labels", 2, 7)), "outside 1 to 6"},
            BadFileCase{"StopAfterNegative", Edited(SetField("stopAfter", -100)),
                        "outside 0 to 1,000,000,000"},
            BadFileCase{"StopAfterPastABillion", Edited(SetField("stopAfter", 1'000'000'001)),
                        "outside 0 to 1,000,000,000"},
            BadFileCase{"HideTheWeightsAsText", Edited(SetField("hideWeights", "no")),
                        "is not true or false"},
            BadFileCase{"AnUnknownExampleCaption", Edited(SetField("exampleButton", "Ex2")),
                        "not a caption of the Example 1 button"},
            BadFileCase{"ANegativeCount", Edited(SetEntry("run.counts", 6, -1)), "outside 0 to"},
            BadFileCase{"CountsBeyondWhatARunCanHold",
                        Edited(
                            [](QJsonObject& f) {
                                // Each count alone stays within what one count may be, and only
                                // their total is too large. If the most were 100, each would gain
                                // 51 and the two together 102. Both 7 and 8 are sums that two dice
                                // can throw, so that check does not refuse the file first.
                                AddThrows(7, qint64{kMostThrows / 2 + 1})(f);
                                AddThrows(8, qint64{kMostThrows / 2 + 1})(f);
                            }),
                        "more throws than a run can hold"},
            BadFileCase{"ACountPastTheMost",
                        Edited(SetEntry("run.counts", 6, qint64{kMostThrows + 1})), "outside 0 to"},
            BadFileCase{"ACountOnASumTwoDiceCannotThrow", Edited(AddThrows(1, 1)),
                        "counts throws of 1, a sum these dice cannot throw"},
            BadFileCase{"CountsForOtherDice", Edited(SetField("run.counts", QJsonArray{0, 1, 2})),
                        "has 3 entries where it should have 12"},
            BadFileCase{"CountsDisagreeingWithTheTallies", Edited(SetEntry("run.counts", 6, 5)),
                        "the face tallies count"},
            BadFileCase{"CountsFewerThanTheRecordHas", Edited(SetPoint(-1, 0, 1'000'000)),
                        "not in order within the"},
            BadFileCase{"PointsOutOfOrder", Edited(SetPoint(3, 0, 1)), "not in order"},
            BadFileCase{"APointShort", Edited(SetPoint(2, 3, QJsonValue())),
                        "is not [throws, mean"},
            BadFileCase{"AMeanTwoDiceCannotThrow", Edited(SetPoint(2, 1, 13.5)),
                        "a mean these dice cannot throw"},
            BadFileCase{"APValueAbove1", Edited(SetPoint(-1, 2, 1.5)), "is not [throws, mean"},
            BadFileCase{"ASegmentsProbabilitiesNotAddingUpTo1",
                        Edited(SetSegment(0, "probs", QJsonArray{0.5, 0.5, 0.5, 0, 0, 0})),
                        "do not add up to 1"},
            BadFileCase{"ASegmentBeyondThePoints", Edited(SetSegment(0, "firstPoint", 1)),
                        "do not follow its points"},
            BadFileCase{"ASegmentFromBeyondTheCounts", Edited(SetSegment(1, "from", 1'000'000)),
                        "do not follow its points"},
            BadFileCase{"TheRecordEndingWithOtherDice",
                        Edited(SetSegment(1, "labels", QJsonArray{1, 1, 3, 4, 5, 6})),
                        "ends with other dice"},
            BadFileCase{"TheRecordMissing",
                        Edited(
                            [](QJsonObject& f) {
                                // RemoveField reaches only the top level, so the record is taken
                                // out of a copy of "run", which then replaces the old one.
                                QJsonObject run = f.value(QStringLiteral("run")).toObject();
                                run.remove(QStringLiteral("record"));
                                f.insert(QStringLiteral("run"), run);
                            }),
                        "\u201crun.record\u201d is missing"},
            BadFileCase{"ASeedNotInDecimal", Edited(SetField("run.seed", "0x10")),
                        "\u201crun.seed\u201d is not a whole number"},
            BadFileCase{"ASeedPast2To64", Edited(SetField("run.seed", "18446744073709551616")),
                        "\u201crun.seed\u201d is not a whole number"},
            BadFileCase{"AnUnknownMode", Edited(SetField("run.mode", "sideways")),
                        "is not a roll mode"},
            BadFileCase{"ACountdownOutOfReach", Edited(SetField("run.countdown", 99)),
                        "outside -8 to 10"},
            BadFileCase{"ABarStepOf0", Edited(SetField("run.barStep", 0)),
                        "\u201crun.barStep\u201d is 0"},
            BadFileCase{"AGeneratorThatDoesNotParse",
                        Edited(SetField("run.generators.throws", "a b c")), "generators' states"},
            BadFileCase{"AGeneratorPast128Bits",
                        Edited(
                            [](QJsonObject& f) {
                                const QString text =
                                    Get(f, QStringLiteral("run.generators.frames")).toString();
                                // Ten more zeros multiply the last number of the text by 10^10. As
                                // 2^128 is about 3.4 × 10^38, a number above about 3.4 × 10^28 no
                                // longer fits. The text still consists of digits and spaces, so it
                                // is the size that is wrong and not the form.
                                Set(f, QStringLiteral("run.generators.frames"),
                                    text + QStringLiteral("0000000000"));
                            }),
                        "generators' states"},
            // pcg's increments are odd; it would read an even one as another.
            BadFileCase{"AGeneratorWithAnEvenIncrement",
                        Edited(
                            [](QJsonObject& f) {
                                QStringList parts = Get(f, QStringLiteral("run.generators.throws"))
                                                        .toString()
                                                        .split(u' ');
                                // The increment is the second of the numbers, which are parted by
                                // spaces. The others stay as written, so the text parses as well
                                // as before and only the even increment is at fault.
                                parts[1] = QStringLiteral("2");
                                Set(f, QStringLiteral("run.generators.throws"), parts.join(u' '));
                            }),
                        "generators' states"},
            BadFileCase{"ALockThatIsNoHash", Edited(SetField("lock", "letmein"), true),
                        "is not a password hash"},
            BadFileCase{
                "ALockOfAnotherAlgorithm",
                Edited(
                    SetField("lock", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo"),
                    true),
                "is not a password hash"},
            BadFileCase{"ALockOnWeightsThatShow",
                        Edited(
                            [](QJsonObject& f) {
                                // A true hash, so the lock passes as a password hash. The run is
                                // not hidden, and the fault lies only in the two together.
                                Set(f, QStringLiteral("lock"),
                                    QString::fromStdString(LockHashOf(QStringLiteral("pw"))));
                            }),
                        "locked but not hidden"},
            BadFileCase{"SealedWeightsChanged",
                        Edited(
                            [](QJsonObject& f) {
                                QString sealed = f.value(QStringLiteral("sealed")).toString();
                                // Swaps one character for another that Base64 also allows and
                                // keeps the length, so the text still decodes and only the sealed
                                // bytes differ. Choosing between A and B makes sure of a change:
                                // had the character been A already, writing A would have left the
                                // file good.
                                sealed[10] = sealed[10] == u'A' ? u'B' : u'A';
                                f.insert(QStringLiteral("sealed"), sealed);
                            },
                            true),
                        "was not sealed by Rollwick or has been changed"},
            BadFileCase{"SealedWeightsMissing", Edited(RemoveField("sealed"), true),
                        "\u201csealed\u201d is missing"},
            BadFileCase{"SealedWeightsNotBase64",
                        Edited(SetField("sealed", "3, 1, 1, 1, 1, 1"), true),
                        "was not sealed by Rollwick"},
            BadFileCase{"NestedThousandsDeep", [] { return Nested(5'000); }, "it is not JSON"},
            BadFileCase{
                "NestedInAField",
                [] {
                    QByteArray bytes = BytesOf(GoodRun());
                    // Puts a new field in front of "holds", so the deep list sits inside a file
                    // that is otherwise good. The match relies on the key standing in the text
                    // with its quotes, as toJson writes it.
                    return bytes.replace("\"holds\"", "\"deep\": " + Nested(3'000) + ", \"holds\"");
                },
                "it is not JSON"},
            BadFileCase{"ANulByte", [] { return BytesOf(GoodRun()).insert(20, '\0'); }, "NUL byte"},
            BadFileCase{"PastTheCap", [] { return QByteArray(kMaxRollwickFileBytes + 1, ' '); },
                        "larger than 16 MiB"}),
    CaseName());

/// A path that is not a file that can be read, and what the sentence says of it.
struct BadPathCase {
    const char* name;
    // Puts something at the path it is given, or nothing for the missing file. An ASSERT inside it
    // leaves only this function and not the test, though the test is still marked as failed.
    std::function<void(const QString&)> make;
    const char* says;
};

class BadPath : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(BadPath, IsRefusedUnreadNamingTheFile) {
    // Each test has a folder of its own, removed with all it holds when the test ends, so every
    // row can use the same file name.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.rollwick"));
    GetParam().make(path);
    // Root can read a file whatever its mode, so without this the unreadable row would depend on
    // who runs the tests. It comes after the file is made and is destroyed before the folder, so
    // it covers the reading and not the making or the clearing up.
    const PermissionsObeyed asAnyUser;
    const auto read = ReadRollwickFile(path);
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << "a bad file was read";
    const std::string message = std::get<QString>(read).toStdString();
    // ReadRollwickFile is given the full path, yet the message must name the file alone, without
    // its folder.
    EXPECT_EQ(message.rfind("Could not open \u201clesson.rollwick\u201d: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
}

// Shows that the path and the way of writing are sound, so the refusals above come from what each
// row puts there.
TEST(GoodPath, IsRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.rollwick"));
    WriteBytes(path, BytesOf(GoodRun()));
    EXPECT_TRUE(std::holds_alternative<RollwickFile>(ReadRollwickFile(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadPath,
    ::testing::Values(
        BadPathCase{"Missing", [](const QString&) {}, "there is no such file"},
        BadPathCase{"AFolder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
                    "it is a folder"},
        // Reading a pipe would wait for a writer that never comes.
        BadPathCase{
            "ANamedPipe",
            [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
            "it is not a regular file"},
        BadPathCase{"Unreadable",
                    [](const QString& p) {
                        // The bytes are those of a good run, so the file's mode is the only reason
                        // to refuse it.
                        WriteBytes(p, BytesOf(GoodRun()));
                        // The mode is taken away after the write, which needs it. With mode 0 not
                        // even the owner may open the file, unless that is root.
                        ASSERT_EQ(chmod(QFile::encodeName(p).constData(), 0), 0);
                    },
                    "Permission denied"},
        // Hundreds of megabytes, sparse, so the test writes none of them; refused unread.
        BadPathCase{"HundredsOfMegabytes",
                    [](const QString& p) {
                        QFile file(p);
                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                        // 300 MiB is 314,572,800 bytes, nearly 19 times the cap of 16 MiB. The
                        // file is closed when the QFile goes out of scope, before the test reads
                        // the path.
                        ASSERT_TRUE(file.resize(300LL * 1024 * 1024));
                    },
                    "larger than 16 MiB, the most a Rollwick file may hold"}),
    CaseName());

}  // namespace
}  // namespace rollwick
