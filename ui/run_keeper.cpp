// SPDX-License-Identifier: MIT
#include "ui/run_keeper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <utility>

#include "files/whole_file.h"

namespace rollwick {

QString KeptRunFile() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir(state).filePath(QStringLiteral("rollwick/last.rollwick"));
}

RunKeeper::RunKeeper(QObject& parent, std::function<std::optional<QByteArray>()> runBytes)
    : QObject(&parent), runBytes_(std::move(runBytes)), timer_(new QTimer(this)) {
    timer_->setInterval(kKeepInterval);
    connect(timer_, &QTimer::timeout, this, [this] { keep(); });
}

void RunKeeper::start() {
    timer_->start();
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { keep(); });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { keep(); });
}

bool RunKeeper::keep() {
    const std::optional<QByteArray> bytes = runBytes_();
    if (!bytes) return false;
    if (*bytes == kept_) return true;
    const QString file = KeptRunFile();
    // The folder the program makes for its runs is the user's alone.
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "rollwick: Could not make the folder \"%s\" to keep the run in.\n",
                         qPrintable(QDir::toNativeSeparators(folder)));
            return false;
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (const std::optional<WriteFailure> failure = WriteWholeFile(file, *bytes)) {
        std::fprintf(stderr, "rollwick: %s\n", qPrintable(failure->message()));
        return false;
    }
    kept_ = *bytes;
    return true;
}

}  // namespace rollwick
