// SPDX-License-Identifier: MIT
// Rollwick: Enter Throws…, the dialog for typing real dice's throws as they are thrown, one a
// line, read as a file of throws is read (readouts/throws_text.h), so that the same throws typed
// or opened make the same run.
#pragma once

#include <QDialog>
#include <functional>

#include "readouts/throws_text.h"

class QLabel;
class QPlainTextEdit;

namespace rollwick {

/// The dialog: a prompt, the lines typed ("throwsText"), what they hold so far or what is wrong
/// with them ("throwsFound"), "Undo Last Line" ("undoLastLine"), and "Use These Throws" and
/// Cancel. It deletes itself once closed.
class EnterThrowsDialog final : public QDialog {
    Q_OBJECT

  public:
    /// A dialog over `parent` for throws of `dice`; `use` takes the throws once they are
    /// accepted. Show it with open(), window-modal: nothing else of the window takes input
    /// while it is open, so the dice cannot change under it.
    EnterThrowsDialog(QWidget& parent, const ThrownDice& dice,
                      std::function<void(const EnteredThrows&)> use);

    /// Takes away the last line that holds anything; does nothing when none does.
    void undoLastLine();

    /// Use These Throws: hands the throws to `use` and closes, or, when the lines are refused,
    /// says why and stays open with nothing used.
    void accept() override;

  private:
    /// Says what the lines hold, or why they are refused; while none is typed, the prompt says
    /// it all.
    void showFound();

    ThrownDice dice_;
    std::function<void(const EnteredThrows&)> use_;
    QPlainTextEdit* lines_ = nullptr;
    QLabel* found_ = nullptr;
};

}  // namespace rollwick
