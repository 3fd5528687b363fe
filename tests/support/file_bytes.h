// SPDX-License-Identifier: MIT
// A file's bytes read and written whole by the tests, failing the test where the file system
// refuses.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rollwick::testing {

/// Everything in the file at `path`; a test failure, and what could be read, if it cannot be
/// opened.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

/// Makes the file at `path` hold exactly `bytes`.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace rollwick::testing
