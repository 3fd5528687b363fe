// SPDX-License-Identifier: MIT
// What a folder holds, as the tests of saves compare it before and after.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace rollwick::testing {

/// The names of everything in `folder`, hidden and system entries among them, but not "." and
/// "..": a file a save left behind shows here.
inline QStringList EverythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace rollwick::testing
