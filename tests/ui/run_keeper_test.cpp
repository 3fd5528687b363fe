// SPDX-License-Identifier: MIT
// Keeping the last run: where it goes, for any state folder the environment names, and what a
// keep writes, leaves alone and says.
#include "ui/run_keeper.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "support/case_name.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"

namespace rollwick {
namespace {

using testing::CaseName;
using testing::ReadBytes;
using testing::ScopedVariable;
using testing::WriteBytes;

/// A home and a state folder of the test's own.
class KeptRunTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    QString home_ = folder_.filePath(QStringLiteral("home"));
    QString state_ = folder_.filePath(QStringLiteral("state"));
    ScopedVariable home{"HOME", home_.toLocal8Bit()};
    ScopedVariable stateHome{"XDG_STATE_HOME", state_.toLocal8Bit()};
};

struct StateHomeCase {
    const char* name;
    std::optional<QByteArray> stateHome;  ///< the variable, none for unset
    bool underHome;                       ///< ~/.local/state rather than the variable
};

class KeptRunFileOf : public KeptRunTest, public ::testing::WithParamInterface<StateHomeCase> {};

// The XDG rules: the variable when it names an absolute folder, ~/.local/state otherwise; a
// relative folder would land wherever the program was started, the pictures' folder among them.
TEST_P(KeptRunFileOf, TheStateHomeOrTheDefault) {
    const StateHomeCase& c = GetParam();
    const ScopedVariable variable("XDG_STATE_HOME", c.stateHome);
    const QString expected = c.underHome ? home_ + QStringLiteral("/.local/state")
                                         : QString::fromLocal8Bit(*c.stateHome);
    EXPECT_EQ(KeptRunFile(), expected + QStringLiteral("/rollwick/last.rollwick"));
}

INSTANTIATE_TEST_SUITE_P(StateHomes, KeptRunFileOf,
                         ::testing::Values(StateHomeCase{"set", QByteArray("/var/tmp/some state"),
                                                         false},
                                           StateHomeCase{"unset", std::nullopt, true},
                                           StateHomeCase{"empty", QByteArray(""), true},
                                           StateHomeCase{"relative", QByteArray("state"), true}),
                         CaseName());

// A run with throws is written whole into a folder made for the user alone; one without throws
// writes nothing, and leaves the run kept before for Carry On the Last Run.
TEST_F(KeptRunTest, KeepsARunWithThrowsAndLeavesTheLastOneForARunWithout) {
    std::optional<QByteArray> run = QByteArray("a run of throws");
    QObject owner;
    RunKeeper keeper(owner, [&run] { return run; });
    ASSERT_TRUE(keeper.keep());
    EXPECT_EQ(ReadBytes(KeptRunFile()), *run);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(QFileInfo(KeptRunFile()).absolutePath()).permissions() & others)
        << "the folder of the kept run is the user's alone";
    const QByteArray kept = *run;
    run.reset();
    EXPECT_FALSE(keeper.keep());
    EXPECT_EQ(ReadBytes(KeptRunFile()), kept);
    run = QByteArray("the next run");
    ASSERT_TRUE(keeper.keep());
    EXPECT_EQ(ReadBytes(KeptRunFile()), *run);
}

// Where the folder cannot be made, the keep fails and says so, and nothing is written.
TEST_F(KeptRunTest, AFolderThatCannotBeMadeKeepsNothing) {
    ASSERT_TRUE(QDir().mkpath(state_));
    WriteBytes(state_ + QStringLiteral("/rollwick"), "a file where the folder would go");
    QObject owner;
    RunKeeper keeper(owner, [] { return std::optional<QByteArray>("a run"); });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(keeper.keep());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("to keep the run in"), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(state_ + QStringLiteral("/rollwick")), "a file where the folder would go");
}

// Keeping starts only when asked, at least once a minute.
TEST_F(KeptRunTest, KeepsEveryMinuteOnceStarted) {
    QObject owner;
    RunKeeper keeper(owner, [] { return std::optional<QByteArray>("a run"); });
    auto* timer = keeper.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "nothing is kept before start()";
    keeper.start();
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->intervalAsDuration(), std::chrono::minutes(1));
    EXPECT_FALSE(QFileInfo::exists(KeptRunFile())) << "starting keeps nothing by itself";
}

}  // namespace
}  // namespace rollwick
