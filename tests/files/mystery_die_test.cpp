// SPDX-License-Identifier: MIT
// A mystery die: its password is kept as a salted Argon2id hash that libsodium verifies, and
// the file of any die whose weights are hidden holds no weight, nor anything formed from one,
// as a number; opened again, a locked die stays locked.
#include <gtest/gtest.h>
#include <sodium.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <variant>

#include "files/password_lock.h"
#include "files/rollwick_file.h"
#include "sim/face_weights.h"
#include "sim/roll_engine.h"
#include "sim/run_sources.h"
#include "sim/startup.h"
#include "sim/tested_dice.h"
#include "sim/weights_lock.h"
#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

// Checks the hash from both sides: PasswordOpens must accept what LockHashOf made, and libsodium,
// called directly, must accept it too, so the two functions cannot merely agree with each other.
TEST(PasswordLock, OpensWithThePasswordAloneAndVerifiesWithLibsodium) {
    const QString password = QStringLiteral("Würfel 42");
    const std::string hash = LockHashOf(password);
    ASSERT_FALSE(hash.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
    EXPECT_TRUE(PasswordOpens(hash, password));
    EXPECT_FALSE(PasswordOpens(hash, QStringLiteral("Würfel 43")));
    EXPECT_FALSE(PasswordOpens(hash, QString()));
    // The ü takes two bytes in UTF-8, so the nine characters are ten bytes; the length passed on
    // must be that of the bytes, not of the QString.
    const QByteArray utf8 = password.toUtf8();
    EXPECT_EQ(crypto_pwhash_str_verify(hash.c_str(), utf8.constData(),
                                       static_cast<unsigned long long>(utf8.size())),
              0);
}

// A fresh salt makes two hashes of one password differ, so a password can be checked only through
// PasswordOpens, never by hashing it again and comparing.
TEST(PasswordLock, SaltsEveryHash) {
    const QString password = QStringLiteral("same");
    EXPECT_NE(LockHashOf(password), LockHashOf(password));
}

TEST(PasswordLock, OpensNoHashThatDoesNotParse) {
    // The second entry equals the password tried below, so a lock that fell back to comparing
    // plain text would open here. The last names argon2i rather than argon2id.
    for (const std::string hash : {"", "letmein", "$argon2id$v=19$m=65536,t=2,p=1$$",
                                   "$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo"}) {
        EXPECT_FALSE(LockHashParses(hash)) << hash;
        EXPECT_FALSE(PasswordOpens(hash, QStringLiteral("letmein"))) << hash;
    }
}

/// Weights that no other field could hold by chance: each far from the labels, the dice and
/// the counts of the run below.
constexpr std::array<std::int16_t, kFaceCount> kOddWeights{1201, 777, 3500, 999, 4444, 1717};

/// One die loaded with kOddWeights, thrown flat out against its own weights, then (if
/// `locked`) hidden and locked, and thrown on.
DiceState MysteryRun(SeededSources& sources, bool locked, const std::string& hash) {
    DiceState state = StartUp(31);
    for (int k = 0; k < kFaceCount; ++k) {
        // A face starts at weight 1 and each left press adds one, so the count begins at 1: 1201
        // takes 1,200 presses.
        for (int i = 1; i < kOddWeights[k]; ++i) BtnProbsMouseDown(state, k, MouseButton::Left);
    }
    Command2Click(state);
    Command2Click(state);
    // These throws come before the weights are hidden, so the record gets a segment formed from
    // the loaded dice, which a careless save would give away.
    for (int i = 0; i < 8; ++i) Timer1Tick(state, sources);
    // Hiding also turns the test to fair dice, so the ticks that follow add to a later segment of
    // the record.
    HideTheWeights(state, true);
    if (locked) LockWeights(state, hash);
    for (int i = 0; i < 8; ++i) Timer1Tick(state, sources);
    return state;
}

/// Every number anywhere in `value`, and every field's name.
void Gather(const QJsonValue& value, QList<double>& numbers, QSet<QString>& names) {
    // Only JSON numbers are gathered; a number written inside a string escapes this, which is why
    // the caller also searches the raw bytes.
    if (value.isDouble()) numbers.append(value.toDouble());
    if (value.isArray()) {
        for (const QJsonValue& entry : value.toArray()) Gather(entry, numbers, names);
    }
    if (value.isObject()) {
        // The object is kept in a local so that begin() and end() belong to the same one.
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            names.insert(field.key());
            Gather(*field, numbers, names);
        }
    }
}

struct HiddenFileCase {
    const char* name;
    RollwickFileKind kind;
    bool locked;
};

class HiddenWeightsFile : public ::testing::TestWithParam<HiddenFileCase> {};

TEST_P(HiddenWeightsFile, HoldsNoWeightNorAnythingFormedFromOne) {
    SeededSources sources;
    const DiceState state =
        MysteryRun(sources, GetParam().locked, LockHashOf(QStringLiteral("pw")));
    // Without these two preconditions the searches below could pass simply because there was
    // nothing to leak.
    ASSERT_EQ(state.faceWeights, kOddWeights);
    ASSERT_GE(state.record.segments.size(), 2u) << "the record holds the loaded dice";
    const QByteArray bytes = RollwickFileBytes(state, sources.saved(), GetParam().kind);

    QList<double> numbers;
    QSet<QString> names;
    Gather(QJsonDocument::fromJson(bytes).object(), numbers, names);
    for (int k = 0; k < kFaceCount; ++k) {
        EXPECT_FALSE(numbers.contains(kOddWeights[k])) << kOddWeights[k];
        EXPECT_FALSE(numbers.contains(state.faceProbs[k])) << state.faceProbs[k];
        // No other text of the file holds a decimal point.
        EXPECT_FALSE(bytes.contains(QByteArray::number(state.faceProbs[k], 'g', 6)));
    }
    // Names are checked as well as values, since a rounded or rescaled figure would slip past the
    // exact comparisons above.
    for (const char* formed : {"weights", "record", "points", "segments", "probs"}) {
        EXPECT_FALSE(names.contains(QLatin1StringView(formed))) << formed;
    }
    // The first segment dates from before the hiding, so its mean and probabilities come from the
    // odd weights.
    const RecordSegment& loaded = state.record.segments.front();
    EXPECT_FALSE(numbers.contains(loaded.exactMean));
    EXPECT_FALSE(bytes.contains(QByteArray::number(loaded.probs[0], 'g', 6)));
    EXPECT_EQ(names.contains(QStringLiteral("lock")), GetParam().locked);
}

// The weights must come back from the bytes alone, so the file does carry them, though not as
// numbers.
TEST_P(HiddenWeightsFile, OpensHiddenAndAsLockedAsItWas) {
    SeededSources sources;
    const std::string hash = LockHashOf(QStringLiteral("pw"));
    const DiceState state = MysteryRun(sources, GetParam().locked, hash);
    const auto read =
        RollwickFileFromBytes(RollwickFileBytes(state, sources.saved(), GetParam().kind),
                              QStringLiteral("mystery.rollwick"));
    // Must stop the test on failure, because the std::get below throws if the variant holds the
    // error text.
    ASSERT_TRUE(std::holds_alternative<RollwickFile>(read))
        << std::get<QString>(read).toStdString();
    const DiceState& opened = std::get<RollwickFile>(read).state;
    EXPECT_TRUE(opened.weightsHidden);
    EXPECT_EQ(WeightsLocked(opened), GetParam().locked);
    // An unlocked die must not open with the password either, as it has no lock hash to match.
    EXPECT_EQ(PasswordOpens(opened.lockHash, QStringLiteral("pw")), GetParam().locked);
    EXPECT_EQ(opened.faceWeights, kOddWeights) << "the die throws as it was loaded";
    // The state holds the true weights again, yet the caption must still not show the probability.
    EXPECT_EQ(opened.controls.btnProbs[0], "p(1) = ?");
    EXPECT_EQ(DiceTestedAgainstOf(opened), FairDiceOf(DiceInForceOf(opened)));
}

// Both kinds are needed: a die file leaves the run out anyway, so only the run cases show that the
// record is withheld because the weights are hidden.
INSTANTIATE_TEST_SUITE_P(
    Files, HiddenWeightsFile,
    ::testing::Values(HiddenFileCase{"HiddenDie", RollwickFileKind::Die, false},
                      HiddenFileCase{"LockedDie", RollwickFileKind::Die, true},
                      HiddenFileCase{"HiddenRun", RollwickFileKind::Run, false},
                      HiddenFileCase{"LockedRun", RollwickFileKind::Run, true}),
    CaseName());

}  // namespace
}  // namespace rollwick
