// SPDX-License-Identifier: MIT
// Rollwick: the main window's Rollwick files: opening one, by name or by a drop, and saying what
// is wrong with one that will not open; the bytes that Save… writes and the run kept in the
// user's state folder; and the password that locks the hidden weights of a die to hand out.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "files/password_lock.h"
#include "sim/face_weights.h"
#include "sim/weights_lock.h"
#include "stats/statistics.h"
#include "ui/main_window.h"
#include "ui/password_dialog.h"
#include "ui/warning_box.h"

namespace rollwick {

namespace {

/// The one local file that `data` holds, or nothing when it holds none or more than one.
std::optional<QString> OneLocalFile(const QMimeData& data) {
    if (!data.hasUrls() || data.urls().size() != 1 || !data.urls().constFirst().isLocalFile()) {
        return std::nullopt;
    }
    return data.urls().constFirst().toLocalFile();
}

}  // namespace

bool MainWindow::openFile(const QString& fileName) {
    std::variant<RollwickFile, QString> read = ReadRollwickFile(fileName);
    if (const QString* failure = std::get_if<QString>(&read)) {
        ShowWarning(*this, "openFailure", *failure);
        return false;
    }
    handle([&] { PutInForce(state_, *sources_, std::get<RollwickFile>(read)); });
    return true;
}

QByteArray MainWindow::fileBytes(RollwickFileKind kind) const {
    return RollwickFileBytes(state_, sources_->saved(), kind);
}

std::optional<QByteArray> MainWindow::runToKeep() const {
    if (ThrowCount(state_.sumCounts) == 0) return std::nullopt;
    return fileBytes(RollwickFileKind::Run);
}

void MainWindow::hideWeights(bool hidden) {
    if (hidden || !WeightsLocked(state_)) {
        handle([&] { HideTheWeights(state_, hidden); });
        return;
    }
    AskPassword(
        *this, PasswordPurpose::Unlock,
        [this](const QString& password) { return PasswordOpens(state_.lockHash, password); },
        [this](const QString&) {
            handle([&] {
                UnlockWeights(state_);
                HideTheWeights(state_, false);
            });
        });
}

void MainWindow::lockWeights() {
    AskPassword(*this, PasswordPurpose::Lock, {}, [this](const QString& password) {
        std::string hash = LockHashOf(password);
        if (hash.empty()) {
            ShowWarning(*this, "lockFailure",
                        QStringLiteral("The password could not be made into a lock: the "
                                       "weights are hidden as before, but not locked."));
            return;
        }
        if (state_.weightsHidden) handle([&] { LockWeights(state_, std::move(hash)); });
    });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (OneLocalFile(*event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = OneLocalFile(*event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    openFile(*file);
}

}  // namespace rollwick
