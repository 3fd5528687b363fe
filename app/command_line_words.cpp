// SPDX-License-Identifier: MIT
#include "command_line_words.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <vector>

#include "readouts/words.h"
#include "sim/runs.h"
#include "ui/viewing.h"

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

QString ZoomStepsText() {
    std::vector<std::string> steps;
    for (const int percent : kZoomSteps) steps.push_back(std::to_string(percent));
    return QString::fromStdString(ListOf(steps, "or"));
}

QString NotAZoomReason(const QString& typed) {
    return QStringLiteral("The zoom '%1' is not one of %2.").arg(OnOneLine(typed), ZoomStepsText());
}

}  // namespace rollwick
