// SPDX-License-Identifier: MIT
// The file dialogs a window brings up, seen and cancelled by a test.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace rollwick::testing {

/// A file dialog that `open` brought up: its title and the folder it started in.
struct SeenDialog {
    QString title;
    QString folder;
};

/// Runs `open`, which may bring up a file dialog of `window` and wait for it, and cancels the
/// dialog as soon as it shows. Nothing is seen when no dialog came.
inline SeenDialog CancelDialogOpenedBy(const QWidget& window, const std::function<void()>& open) {
    SeenDialog seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<QFileDialog*>();
        if (dialog == nullptr || !dialog->isVisible()) return;
        seen = {dialog->windowTitle(), dialog->directory().absolutePath()};
        dialog->reject();
    });
    answer.start(10);
    open();
    return seen;
}

}  // namespace rollwick::testing
