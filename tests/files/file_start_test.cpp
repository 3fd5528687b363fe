// SPDX-License-Identifier: MIT
// The start of a file: no more than asked for, and a file that cannot be read said in the
// system's words.
#include "files/file_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace rollwick {
namespace {

using testing::WriteBytes;

TEST(FileStart, IsTheWholeOfAShorterFileAndNoMoreThanAskedOfALonger) {
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("throws.csv"));
    WriteBytes(name, "1\n2\n3\n");
    EXPECT_EQ(std::get<QByteArray>(FileStart(name, 100)), QByteArray("1\n2\n3\n"));
    EXPECT_EQ(std::get<QByteArray>(FileStart(name, 6)), QByteArray("1\n2\n3\n"));
    EXPECT_EQ(std::get<QByteArray>(FileStart(name, 3)), QByteArray("1\n2"));
}

TEST(FileStart, OfAFileThatCannotBeReadSaysWhy) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.csv"));
    EXPECT_EQ(std::get<QString>(FileStart(missing, 10)),
              QStringLiteral("Could not open \u201c%1\u201d: No such file or directory.")
                  .arg(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(std::get<QString>(FileStart(folder.path(), 10)),
              QStringLiteral("Could not open \u201c%1\u201d: it is a folder.")
                  .arg(QDir::toNativeSeparators(folder.path())));
}

}  // namespace
}  // namespace rollwick
