// SPDX-License-Identifier: MIT
// Rollwick: the dialogs that ask for the password of a mystery die, to lock its weights and to
// open the lock again. They are opened window-modal without waiting, so that a test fills and
// accepts them as a user would.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace rollwick {

/// What the password is asked for.
enum class PasswordPurpose {
    Lock,    ///< a new password, typed twice, that locks the hidden weights
    Unlock,  ///< the password of the lock, typed once
};

/// What the dialog says beneath the fields when it refuses a password.
inline constexpr char kNoPassword[] = "Type a password.";
inline constexpr char kPasswordsDiffer[] = "The two passwords differ: type the same twice.";
inline constexpr char kWrongPassword[] = "That is not the password of this die.";

/// The dialog, "lockWithPassword" for a lock and "unlockWeights" to open one. Its fields are
/// "password" and, for a lock, "passwordAgain"; "refusal" says why the last try was refused.
class PasswordDialog final : public QDialog {
    Q_OBJECT

  public:
    /// A dialog over `parent` for `purpose`. For Unlock, `opens` tells whether a password opens
    /// the lock; for Lock it is not called.
    PasswordDialog(QWidget& parent, PasswordPurpose purpose,
                   std::function<bool(const QString&)> opens = {});

    /// The password as typed in the first field.
    QString password() const;

    /// Closes the dialog as accepted only when the password may lock (not empty, the same in
    /// both fields) or opens the lock. Otherwise it says why beneath the fields, empties them
    /// and stays open, accepting nothing.
    void accept() override;

  private:
    /// Why the password typed cannot be taken, or an empty text when it can.
    QString refusalOfTyped() const;

    PasswordPurpose purpose_;
    std::function<bool(const QString&)> opens_;
    QLineEdit* password_ = nullptr;
    QLineEdit* again_ = nullptr;  ///< none for Unlock
    QLabel* refusal_ = nullptr;
};

/// Opens a PasswordDialog for `purpose` over `parent`, window-modal and without waiting, and
/// deleted once closed; once it is accepted, calls `taken` with the password. A cancelled
/// dialog calls nothing.
void AskPassword(QWidget& parent, PasswordPurpose purpose,
                 std::function<bool(const QString&)> opens,
                 std::function<void(const QString&)> taken);

}  // namespace rollwick
