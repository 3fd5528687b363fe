// SPDX-License-Identifier: MIT
// The dialogs of the lock: what they refuse and say, what they take, and that they are opened
// window-modal without waiting, so that no one waits on them.
#include "ui/password_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "support/case_name.h"

namespace rollwick {
namespace {

using testing::CaseName;

const QString kRight = QStringLiteral("tr\u00e8s secret");

bool OpensWithRight(const QString& password) {
    return password == kRight;
}

struct TypedCase {
    const char* name;
    PasswordPurpose purpose;
    QString typed;
    QString again;        ///< the second field, for a lock
    const char* refusal;  ///< what the dialog says, none when it takes the password
};

class PasswordTyped : public ::testing::TestWithParam<TypedCase> {};

// A dialog that took an empty password, two that differ, or a wrong one would lock a die that no
// one can open or open one without its password; one that refused the right one would lock the
// teacher out.
TEST_P(PasswordTyped, IsTakenOnlyWhenItMayLockOrOpens) {
    const TypedCase& c = GetParam();
    QWidget window;
    PasswordDialog dialog(window, c.purpose, OpensWithRight);
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
    auto* again = dialog.findChild<QLineEdit*>(QStringLiteral("passwordAgain"));
    ASSERT_NE(password, nullptr);
    ASSERT_EQ(again != nullptr, c.purpose == PasswordPurpose::Lock) << "a second field to lock";
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    password->setText(c.typed);
    if (again) again->setText(c.again);
    dialog.open();
    dialog.accept();
    const QString refusal = dialog.findChild<QLabel*>(QStringLiteral("refusal"))->text();
    if (c.refusal == nullptr) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.password(), c.typed);
        EXPECT_EQ(refusal, QString());
    } else {
        EXPECT_TRUE(dialog.isVisible()) << "a refused password keeps the dialog open";
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(password->text(), QString()) << "the refused password is wiped";
        if (again) {
            EXPECT_EQ(again->text(), QString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordTyped,
    ::testing::Values(
        TypedCase{"lock_with_nothing", PasswordPurpose::Lock, {}, {}, kNoPassword},
        TypedCase{"lock_with_two_that_differ", PasswordPurpose::Lock, QStringLiteral("abc"),
                  QStringLiteral("abd"), kPasswordsDiffer},
        TypedCase{"lock_with_the_second_empty",
                  PasswordPurpose::Lock,
                  QStringLiteral("abc"),
                  {},
                  kPasswordsDiffer},
        TypedCase{"lock_with_the_same_twice", PasswordPurpose::Lock, kRight, kRight, nullptr},
        TypedCase{"unlock_with_nothing", PasswordPurpose::Unlock, {}, {}, kNoPassword},
        TypedCase{"unlock_with_a_wrong_one",
                  PasswordPurpose::Unlock,
                  QStringLiteral("tres secret"),
                  {},
                  kWrongPassword},
        TypedCase{"unlock_with_the_right_one", PasswordPurpose::Unlock, kRight, {}, nullptr}),
    CaseName());

// A wrong password is refused however often it is tried, and the right one still opens after.
TEST(PasswordDialog, TakesTheRightPasswordAfterAWrongOne) {
    QWidget window;
    PasswordDialog dialog(window, PasswordPurpose::Unlock, OpensWithRight);
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
    dialog.open();
    for (const char* wrong : {"one", "two"}) {
        password->setText(QLatin1String(wrong));
        dialog.accept();
        ASSERT_TRUE(dialog.isVisible());
    }
    password->setText(kRight);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

/// What AskPassword's dialog handed on, and the dialog while it lives.
struct Asked {
    std::optional<QString> taken;
    QPointer<PasswordDialog> dialog;
};

Asked AskOver(QWidget& window) {
    Asked asked;
    AskPassword(window, PasswordPurpose::Lock, {},
                [&asked](const QString& password) { asked.taken = password; });
    asked.dialog = window.findChild<PasswordDialog*>();
    return asked;
}

// The dialog returns at once, window-modal over the window, hands on the password once accepted
// and nothing when cancelled, and is deleted once closed.
TEST(AskPassword, OpensWindowModalAndHandsOnOnlyAnAcceptedPassword) {
    QWidget window;
    window.show();
    Asked accepted = AskOver(window);
    ASSERT_NE(accepted.dialog, nullptr);
    EXPECT_TRUE(accepted.dialog->isVisible());
    EXPECT_EQ(accepted.dialog->windowModality(), Qt::WindowModal);
    accepted.dialog->findChild<QLineEdit*>(QStringLiteral("password"))->setText(kRight);
    accepted.dialog->findChild<QLineEdit*>(QStringLiteral("passwordAgain"))->setText(kRight);
    accepted.dialog->accept();
    EXPECT_EQ(accepted.taken, kRight);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(accepted.dialog, nullptr) << "the dialog is deleted once closed";

    Asked cancelled = AskOver(window);
    ASSERT_NE(cancelled.dialog, nullptr);
    cancelled.dialog->reject();
    EXPECT_EQ(cancelled.taken, std::nullopt);
}

}  // namespace
}  // namespace rollwick
