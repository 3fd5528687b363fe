// SPDX-License-Identifier: MIT
#include "command_line_words.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "sim/runs.h"

namespace rollwick {

QString FileAsTyped(const QString& typed) {
    const QString calledFrom = qEnvironmentVariable("ROLLWICK_CALLED_FROM");
    return calledFrom.isEmpty() || typed.isEmpty() ? typed : QDir(calledFrom).filePath(typed);
}

QString OnOneLine(QString typed) {
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    typed.replace(control, QStringLiteral("?"));
    return typed;
}

int ReportUsageError(const QString& reason, const char* usage) {
    std::fprintf(stderr, "rollwick: %s Usage: %s\n", qPrintable(reason), usage);
    return kUsageErrorStatus;
}

QString UnexpectedArgumentReason(const QString& typed) {
    return QStringLiteral("Unexpected argument '%1'.").arg(OnOneLine(typed));
}

QString NotASeedReason(const QString& typed) {
    return QStringLiteral("The seed '%1' is not a whole number from 0 to %2.")
        .arg(OnOneLine(typed), QString::number(kLargestSeed));
}

}  // namespace rollwick
