// SPDX-License-Identifier: MIT
// Files written whole or not at all, on file systems that refuse a write only once it has
// begun: the file already there stays byte for byte as it was, no temporary file is left, and
// the failure names the file and the reason the system gave.
#include "files/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "support/case_name.h"
#include "support/failing_file_systems.h"
#include "support/file_bytes.h"
#include "support/folder_listing.h"

namespace rollwick {
namespace {

using testing::EverythingIn;
using testing::FileSizeLimit;
using testing::FullFileSystem;
using testing::ReadBytes;
using testing::WriteBytes;

const QByteArray kOldBytes = "sum,count\r\n6,3\r\n";

/// New bytes, none of which the old file holds.
QByteArray NewBytes(qsizetype size) {
    return QByteArray(size, 'n');
}

/// A file system that fails a save, how much is saved, and the reason the system gives.
struct FailingWriteCase {
    const char* name;
    bool fullDisk;  ///< a full tmpfs; otherwise a file size limit of 100 bytes
    qsizetype bytes;
    const char* reason;
};

class FailingWrite : public ::testing::TestWithParam<FailingWriteCase> {};

TEST_P(FailingWrite, LeavesTheOldFileAndNoTemporaryOneAndSaysWhy) {
    const FailingWriteCase& c = GetParam();
    QTemporaryDir scratch;
    FullFileSystem disk;
    if (c.fullDisk && !disk.mounted()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
    const QString folder = c.fullDisk ? disk.path() : scratch.path();
    const QString name = folder + QStringLiteral("/keep.csv");
    WriteBytes(name, kOldBytes);
    if (c.fullDisk) {
        ASSERT_TRUE(disk.fill(QStringLiteral("filler")));
    }
    const QStringList before = EverythingIn(folder);

    std::optional<WriteFailure> failure;
    {
        std::optional<FileSizeLimit> limit;
        if (!c.fullDisk) limit.emplace(100);
        failure = WriteWholeFile(name, NewBytes(c.bytes));
    }
    ASSERT_TRUE(failure.has_value()) << "the save was reported as done";
    EXPECT_EQ(failure->message(),
              QStringLiteral("Could not save \u201c%1\u201d: %2.").arg(name, c.reason));
    EXPECT_EQ(ReadBytes(name), kOldBytes);
    EXPECT_EQ(EverythingIn(folder), before) << "a temporary file was left";
}

// Qt holds up to 16 KiB in its buffer before it writes, and writes anything larger at once:
// a page, more than a page, and more than the buffer take each way there is to fail.
INSTANTIATE_TEST_SUITE_P(
    FileSystems, FailingWrite,
    ::testing::Values(
        FailingWriteCase{"SizeLimitWithinAPage", false, 300, "File too large"},
        FailingWriteCase{"SizeLimitBeyondAPage", false, 9000, "File too large"},
        FailingWriteCase{"SizeLimitBeyondQtsBuffer", false, 100'000, "File too large"},
        FailingWriteCase{"FullDiskWithinAPage", true, 300, "No space left on device"},
        FailingWriteCase{"FullDiskBeyondAPage", true, 9000, "No space left on device"},
        FailingWriteCase{"FullDiskBeyondQtsBuffer", true, 100'000, "No space left on device"}),
    testing::CaseName{});

// The reason must come from the system's refusal, not from the short write before it, for
// which Qt says "Unknown error"; and a write that fits is still whole.
TEST(WholeFile, WritesWholeUpToTheLimitAndOnlyThere) {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("keep.csv"));
    WriteBytes(name, kOldBytes);
    std::optional<WriteFailure> fits;
    {
        const FileSizeLimit limit(100);
        fits = WriteWholeFile(name, NewBytes(100));
    }
    ASSERT_FALSE(fits.has_value()) << fits->message().toStdString();
    EXPECT_EQ(ReadBytes(name), NewBytes(100));
    EXPECT_EQ(EverythingIn(folder.path()), QStringList{"keep.csv"});
}

// The new file is renamed over the old one, which would turn a pipe into a plain file.
TEST(WholeFile, RefusesToReplaceWhatIsNotARegularFile) {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    const std::optional<WriteFailure> failure = WriteWholeFile(name, NewBytes(10));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(),
              QStringLiteral("Could not save \u201c%1\u201d: it is not a regular file.").arg(name));
    const QFileInfo after(name);
    EXPECT_TRUE(after.exists() && !after.isFile()) << "the pipe was replaced";
}

}  // namespace
}  // namespace rollwick
