// SPDX-License-Identifier: MIT
#include "ui/password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace rollwick {
namespace {

QLineEdit* AddPasswordField(QFormLayout& form, const char* name, const QString& label) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    form.addRow(label, field);
    return field;
}

}  // namespace

PasswordDialog::PasswordDialog(QWidget& parent, PasswordPurpose purpose,
                               std::function<bool(const QString&)> opens)
    : QDialog(&parent), purpose_(purpose), opens_(std::move(opens)) {
    const bool locking = purpose_ == PasswordPurpose::Lock;
    setObjectName(locking ? QStringLiteral("lockWithPassword") : QStringLiteral("unlockWeights"));
    setWindowTitle(locking ? QStringLiteral("Lock with a Password")
                           : QStringLiteral("Unlock the Weights"));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        locking ? QStringLiteral("The weights stay hidden, in this window and in every file "
                                 "saved of this die, until this password is given.")
                : QStringLiteral("The weights of this die are locked. Give its password to "
                                 "show them."));
    about->setWordWrap(true);
    layout->addWidget(about);
    auto* form = new QFormLayout;
    password_ = AddPasswordField(*form, "password", QStringLiteral("Password:"));
    if (locking) again_ = AddPasswordField(*form, "passwordAgain", QStringLiteral("Again:"));
    layout->addLayout(form);
    refusal_ = new QLabel;
    refusal_->setObjectName(QStringLiteral("refusal"));
    layout->addWidget(refusal_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(locking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    layout->addWidget(buttons);
}

QString PasswordDialog::password() const {
    return password_->text();
}

QString PasswordDialog::refusalOfTyped() const {
    if (password().isEmpty()) return QString::fromUtf8(kNoPassword);
    if (purpose_ == PasswordPurpose::Lock) {
        return again_->text() == password() ? QString() : QString::fromUtf8(kPasswordsDiffer);
    }
    return opens_(password()) ? QString() : QString::fromUtf8(kWrongPassword);
}

void PasswordDialog::accept() {
    const QString refusal = refusalOfTyped();
    if (refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    refusal_->setText(refusal);
    password_->clear();
    if (again_) again_->clear();
    password_->setFocus();
}

void AskPassword(QWidget& parent, PasswordPurpose purpose,
                 std::function<bool(const QString&)> opens,
                 std::function<void(const QString&)> taken) {
    auto* dialog = new PasswordDialog(parent, purpose, std::move(opens));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog, taken = std::move(taken)] { taken(dialog->password()); });
    dialog->open();
}

}  // namespace rollwick
