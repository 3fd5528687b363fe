// SPDX-License-Identifier: MIT
#include "ui/stop_after_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <variant>

#include "readouts/stop_after_texts.h"

namespace rollwick {

StopAfterDialog* StopAfterDialog::open(QWidget& window, std::int64_t shown,
                                       std::function<void(std::int64_t throws)> chosen) {
    auto* dialog = new StopAfterDialog(window, shown, std::move(chosen));
    dialog->QDialog::open();
    return dialog;
}

StopAfterDialog::StopAfterDialog(QWidget& window, std::int64_t shown,
                                 std::function<void(std::int64_t throws)> chosen)
    : QDialog(&window),
      chosen_(std::move(chosen)),
      number_(new QLineEdit(this)),
      why_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("stopAfterDialog"));
    setWindowTitle(QString::fromUtf8(kStopAfterDialogTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* question = new QLabel(QString::fromStdString(StopAfterQuestion()), this);
    question->setBuddy(number_);
    number_->setObjectName(QStringLiteral("stopAfterNumber"));
    number_->setAccessibleName(question->text());
    if (shown > 0) number_->setText(QString::number(shown));
    number_->selectAll();
    why_->setObjectName(QStringLiteral("stopAfterWhy"));
    why_->setWordWrap(true);
    buttons_->setObjectName(QStringLiteral("stopAfterButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(number_);
    layout->addWidget(why_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &StopAfterDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &StopAfterDialog::reject);
    connect(number_, &QLineEdit::textChanged, this, [this] { showTyped(); });
    showTyped();
}

void StopAfterDialog::showTyped() {
    const auto typed = StopAfterTypedOf(number_->text().toStdString());
    const std::string* why = std::get_if<std::string>(&typed);
    // Nothing typed yet is no mistake to point out: OK waits, and the question says what to type.
    why_->setText(why && !number_->text().isEmpty() ? QString::fromStdString(*why) : QString());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(why == nullptr);
}

void StopAfterDialog::accept() {
    const auto typed = StopAfterTypedOf(number_->text().toStdString());
    if (const std::string* why = std::get_if<std::string>(&typed)) {
        why_->setText(QString::fromStdString(*why));
        return;
    }
    chosen_(std::get<std::int64_t>(typed));
    QDialog::accept();
}

}  // namespace rollwick
